// Conversions between the economy's big integers and doubles, done without overflow or
// allocation on the common path.
#pragma once

#include <gmpxx.h>

namespace BrevaneUtils::Boilerplates {

class BigIntegerMath {
  public:
    // Nearest double (ties to even); infinite when the value is beyond the double range.
    static double ToDouble(const mpz_class& value);
    // The integer part of a finite double, exactly; 0 for a value that is not finite.
    static mpz_class FromDouble(double value);
    // floor(log10(value)) of a positive value, exactly.
    static int FloorLog10(const mpz_class& positive);
};

}  // namespace BrevaneUtils::Boilerplates
