// Double conversions and base-10 logarithms of big integers.
#include "tests/game/economy/EconomyTestValues.h"
#include "tests/support/RowName.h"

#include "game/economy/BigIntegerMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

using BrevaneUtils::Boilerplates::BigIntegerMath;
using economy_test::Pow10;

namespace {

// Checks how big integers turn into doubles and back, and how their base-10 exponent is found,
// mainly at values where rounding or an estimate could slip. One table of exact expected doubles
// drives a parameterized test that runs each value and its negation. The logarithm tests instead
// loop over powers of ten from the shared helper and look at the integers on both sides of them.
mpz_class Pow2(unsigned long exponent) {
    return mpz_class(1) << exponent;
}

}  // namespace

struct ToDoubleCase {
    mpz_class value;
    double expected;
};

class ToDoubleTest : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDoubleTest, RoundsToNearestTiesToEven) {
    EXPECT_EQ(BigIntegerMath::ToDouble(GetParam().value), GetParam().expected);
    // Rounding may depend on the absolute value alone. The zero row compares 0.0 with -0.0, which
    // are equal.
    EXPECT_EQ(BigIntegerMath::ToDouble(-GetParam().value), -GetParam().expected);
}

// A double holds 53 significant bits, so 2^53 + 1 is a tie and goes down to the even 2^53, while
// 2^53 + 3 goes up to 2^53 + 4. At 2^64 the spacing is 2^12: adding 2^11 is a tie, and one more
// unit must break it upward, so even the lowest bit counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToDoubleTest,
    testing::Values(ToDoubleCase{0, 0.0}, ToDoubleCase{12345, 12345.0},
                    ToDoubleCase{Pow2(53) + 1, 9007199254740992.0},
                    ToDoubleCase{Pow2(53) + 3, 9007199254740996.0},
                    ToDoubleCase{Pow2(64) + Pow2(11), 18446744073709551616.0},
                    ToDoubleCase{Pow2(64) + Pow2(11) + 1, 18446744073709555712.0},
                    ToDoubleCase{Pow2(200) + Pow2(147) + 1, std::ldexp(1.0 + 0x1p-52, 200)},
                    ToDoubleCase{Pow2(200) - 1, std::ldexp(1.0, 200)},
                    ToDoubleCase{Pow10(300), 1e300},
                    ToDoubleCase{BigIntegerMath::FromDouble(DBL_MAX), DBL_MAX},
                    // Halfway between the largest double and 2^1024 rounds to even: infinity.
                    ToDoubleCase{Pow2(1024) - Pow2(970), INFINITY},
                    ToDoubleCase{Pow2(1024) - Pow2(970) - 1, DBL_MAX},
                    ToDoubleCase{Pow10(400), INFINITY}),
    [](const auto& info) { return test_support::RowName(info.param.value); });

TEST(BigIntegerMathTest, FromDoubleIsExactAndTruncates) {
    // The double 1e300 is not exactly 10^300, so the expected integer is GMP's own conversion of
    // that double.
    EXPECT_EQ(BigIntegerMath::FromDouble(1e300), mpz_class(1e300));
    EXPECT_EQ(BigIntegerMath::FromDouble(std::ldexp(1.0, 100)), Pow2(100));
    EXPECT_EQ(BigIntegerMath::FromDouble(-7.9), -7);
    EXPECT_EQ(BigIntegerMath::FromDouble(0.5), 0);
    // Infinity and NaN have no integer value, so both give 0.
    EXPECT_EQ(BigIntegerMath::FromDouble(INFINITY), 0);
    EXPECT_EQ(BigIntegerMath::FromDouble(std::nan("")), 0);
}

TEST(BigIntegerMathTest, FloorLog10OfEveryPowerOfTenUpTo400) {
    for (unsigned long k = 0; k <= 400; ++k) {
        EXPECT_EQ(BigIntegerMath::FloorLog10(Pow10(k)), static_cast<int>(k)) << "10^" << k;
        // 9x10^k has as many digits as 10^k but about three more bits, which tests an estimate
        // made from the bit length.
        EXPECT_EQ(BigIntegerMath::FloorLog10(Pow10(k) * 9), static_cast<int>(k)) << "9x10^" << k;
    }
}

TEST(BigIntegerMathTest, FloorLog10AroundEveryPowerOfTen) {
    for (unsigned long k = 1; k <= 400; ++k) {
        const int floor = static_cast<int>(k);
        // 10^k - 1 is k nines: 999 gives 2, while 1000 and 1001 give 3.
        EXPECT_EQ(BigIntegerMath::FloorLog10(Pow10(k) - 1), floor - 1) << "10^" << k << " - 1";
        EXPECT_EQ(BigIntegerMath::FloorLog10(Pow10(k) + 1), floor) << "10^" << k << " + 1";
    }
}

TEST(BigIntegerMathTest, FloorLog10OfWholeWords) {
    EXPECT_EQ(BigIntegerMath::FloorLog10(1), 0);
    EXPECT_EQ(BigIntegerMath::FloorLog10(9), 0);
    // The largest 64-bit value and 2^64, which needs one bit more, both have 20 digits.
    EXPECT_EQ(BigIntegerMath::FloorLog10(mpz_class(UINT64_MAX)), 19);
    EXPECT_EQ(BigIntegerMath::FloorLog10(Pow2(64)), 19);
}
