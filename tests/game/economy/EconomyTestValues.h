// Value builders shared by the economy tests.
#pragma once

#include "game/economy/Money.h"

#include <gmpxx.h>

namespace economy_test {

inline mpz_class Pow10(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// Starts from a default-constructed Money and goes through AddToEconomy instead of writing the
// fields.
inline BrevaneUtils::Boilerplates::Money MakeMoney(const mpz_class& value) {
    BrevaneUtils::Boilerplates::Money money;
    money.AddToEconomy(value);
    return money;
}

// Both fields must be set before ConvertFromHumanScale, which takes no arguments; a shortNumber of
// 1.5 with magnitude 2 describes 1.5 million.
inline BrevaneUtils::Boilerplates::Money FromHuman(double shortNumber, int magnitude) {
    BrevaneUtils::Boilerplates::Money money;
    money.shortNumber = shortNumber;
    money.magnitude = magnitude;
    money.ConvertFromHumanScale();
    return money;
}

}  // namespace economy_test
