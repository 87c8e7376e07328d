// Number text of the economy's human scale: the "0.##" pattern (no grouping, at most two
// decimals, trailing zeros and a bare separator dropped).
#pragma once

#include <string>

namespace BrevaneUtils::Boilerplates {

class DecimalFormat {
  public:
    // Appends `value` taken to 15 significant digits, then rounded at the second decimal with
    // halves away from zero (1.005 gives 1.01, 2.999 gives 3).
    static void AppendUpToTwoDecimals(std::string& out, double value, char decimalSeparator);
    // The decimal separator of the global locale; '.' unless a locale with its own was imbued.
    static char CultureDecimalSeparator();
};

}  // namespace BrevaneUtils::Boilerplates
