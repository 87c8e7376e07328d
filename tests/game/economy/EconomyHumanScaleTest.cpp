// Conversions between an economy value's integer and its human scale.
#include "tests/game/economy/EconomyTestValues.h"
#include "tests/support/RowName.h"

#include "game/economy/BigIntegerMath.h"
#include "game/economy/Economy.h"
#include "game/economy/Money.h"

#include <gtest/gtest.h>

#include <cmath>

using BrevaneUtils::Boilerplates::BigIntegerMath;
using BrevaneUtils::Boilerplates::Money;
using economy_test::FromHuman;
using economy_test::MakeMoney;
using economy_test::Pow10;

// Checks the two-way conversion between the integer and the human scale, a double mantissa times
// 1000 to the power of the magnitude. ConvertToHumanScale and the formatting calls fill the fields
// from the integer, while ConvertFromHumanScale and Start fill the integer from the fields.
// Arithmetic changes the integer alone, so the fields must be refreshed before they are read or
// converted back. A mantissa has only double precision, so a round trip can change a large amount.
struct HumanScale {
    mpz_class value;
    double shortNumber;
    int magnitude;
};

class ToHumanScaleTest : public testing::TestWithParam<HumanScale> {};

TEST_P(ToHumanScaleTest, SplitsIntoMantissaAndPowerOfThousand) {
    const HumanScale& c = GetParam();
    Money money = MakeMoney(c.value);
    money.ConvertToHumanScale();
    EXPECT_EQ(money.magnitude, c.magnitude);
    // Allows a few units in the last place, since mantissas such as 999.999 have no exact double.
    EXPECT_DOUBLE_EQ(money.shortNumber, c.shortNumber);
}

// 2500000 has exponent 6, so its magnitude is 6 / 3 = 2 and its mantissa 2.5. For 7 x 10^305 the
// exponent would give 101, which is capped at 100 and leaves 700000. 10^320 is beyond the double
// range, yet its mantissa must come out finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToHumanScaleTest,
    testing::Values(HumanScale{0, 0, 0}, HumanScale{1, 1, 0}, HumanScale{999, 999, 0},
                    HumanScale{1000, 1, 1}, HumanScale{2500000, 2.5, 2},
                    HumanScale{Pow10(6) - 1, 999.999, 1}, HumanScale{Pow10(15), 1, 5},
                    HumanScale{Pow10(300), 1, 100},
                    // Past the last suffix the magnitude stays at 100 and the mantissa grows.
                    HumanScale{Pow10(303), 1000, 100}, HumanScale{Pow10(305) * 7, 700000, 100},
                    HumanScale{Pow10(320), 1e20, 100}, HumanScale{Pow10(400), 1e100, 100},
                    // Unfloored negatives are shown as they are, at magnitude 0.
                    HumanScale{-5, -5, 0}, HumanScale{-4000, -4000, 0},
                    HumanScale{-Pow10(12), -1e12, 0}),
    [](const auto& info) { return test_support::RowName(info.param.value); });

TEST(EconomyHumanScaleTest, MantissaIsTheNearestDoubleOverThePower) {
    const mpz_class value = (mpz_class(1) << 70) + 12345;
    Money money = MakeMoney(value);
    money.ConvertToHumanScale();
    EXPECT_EQ(money.magnitude, 7);
    // Exact equality fixes the order of steps: the integer is rounded to a double first and then
    // divided by the power. 2^70 is about 1.18 x 10^21, hence magnitude 7.
    EXPECT_EQ(money.shortNumber, BigIntegerMath::ToDouble(value) / std::pow(10.0, 21));
}

TEST(EconomyHumanScaleTest, FromHumanScaleMultipliesOut) {
    EXPECT_EQ(FromHuman(1.5, 2).InternalNumber(), 1500000);
    // 23.8 has no exact double, but its product with 1000 rounds to exactly 23800, so truncation
    // loses nothing.
    EXPECT_EQ(FromHuman(23.8, 1).InternalNumber(), 23800);
    EXPECT_EQ(FromHuman(999, 0).InternalNumber(), 999);
}

TEST(EconomyHumanScaleTest, FromHumanScaleTruncatesTowardZero) {
    // 1.2345 x 1000 is 1234.5, which is cut to 1234. Below zero the cut goes the other way, so
    // -2.5 becomes -2.
    EXPECT_EQ(FromHuman(1.2345, 1).InternalNumber(), 1234);
    EXPECT_EQ(FromHuman(0.9, 0).InternalNumber(), 0);
    EXPECT_EQ(FromHuman(-2.5, 0).InternalNumber(), -2);
}

TEST(EconomyHumanScaleTest, FromHumanScaleClampsTheMagnitudeAt100) {
    Money money = FromHuman(1.5, 150);
    // The clamp is stored in the field as well as used in the product.
    EXPECT_EQ(money.magnitude, 100);
    EXPECT_EQ(money.InternalNumber(), BigIntegerMath::FromDouble(1.5 * std::pow(10.0, 300)));
    // Dividing by 10^299 leaves the two leading digits of 1.5 x 10^300, which confirms the scale
    // without relying on the digits a double cannot hold.
    EXPECT_EQ(money.InternalNumber() / Pow10(299), 15);
}

TEST(EconomyHumanScaleTest, FromHumanScaleKeepsOnlyDoublePrecision) {
    const mpz_class product = FromHuman(1.234567890123456789, 10).InternalNumber();
    EXPECT_EQ(product, BigIntegerMath::FromDouble(1.234567890123456789 * 1e30));
    EXPECT_NE(product, mpz_class("1234567890123456789000000000000"));
}

// A mantissa of 1000 or more at magnitude 100 is beyond the double range once multiplied out; it
// still comes back as the integer it stands for.
TEST(EconomyHumanScaleTest, HugeMantissaAtTopMagnitudeComesBackExactly) {
    Money money = MakeMoney(Pow10(310) * 3);
    money.ConvertToHumanScale();
    // 3 x 10^310 over 10^300 is 3 x 10^10. Multiplied back as doubles it would be infinity, which
    // converts to 0, so the whole amount would vanish.
    EXPECT_EQ(money.shortNumber, 3e10);
    money.ConvertFromHumanScale();
    EXPECT_EQ(money.InternalNumber(), Pow10(310) * 3);
}

TEST(EconomyHumanScaleTest, MantissaThatIsNotANumberCountsAsZero) {
    EXPECT_EQ(FromHuman(std::nan(""), 2).InternalNumber(), 0);
    EXPECT_EQ(FromHuman(INFINITY, 0).InternalNumber(), 0);
}

TEST(EconomyHumanScaleTest, StartConvertsFromHumanScale) {
    Money money;
    money.shortNumber = 12.5;
    money.magnitude = 3;
    // The fields have to be set before this call: 12.5 at magnitude 3 is 12.5 x 10^9, or 125 x
    // 10^8.
    money.Start();
    EXPECT_EQ(money.InternalNumber(), Pow10(8) * 125);
}

// The forms are not kept in step: only an explicit conversion moves one into the other.
TEST(EconomyHumanScaleTest, ArithmeticLeavesTheHumanScaleStale) {
    Money money = FromHuman(2, 1);
    money.AddToEconomy(std::uint32_t{500});
    EXPECT_EQ(money.shortNumber, 2);
    EXPECT_EQ(money.magnitude, 1);
    // The integer is 2 x 1000 + 500, while the fields still describe 2000.
    EXPECT_EQ(money.InternalNumber(), 2500);
}

TEST(EconomyHumanScaleTest, FormattingRefreshesStaleFieldsWithTheUnroundedMantissa) {
    Money money = MakeMoney(1234567);
    EXPECT_EQ(money.GetFormattedString(), "1.23m");
    // The text is cut to 1.23 but the field keeps 1.234567, so converting back does not give
    // 1230000.
    EXPECT_EQ(money.shortNumber, 1234567.0 / 1e6);
    EXPECT_EQ(money.magnitude, 2);
    money.ConvertFromHumanScale();
    // The expected value repeats the same double division and product, because truncation would
    // expose any rounding error in them.
    EXPECT_EQ(money.InternalNumber(), BigIntegerMath::FromDouble(1234567.0 / 1e6 * 1e6));
}

TEST(EconomyHumanScaleTest, RoundTripLosesDigitsBeyondDoublePrecision) {
    // 2^60 + 1 needs 61 bits and a double keeps 53, so the final 1 is already lost on the way to
    // the mantissa.
    const mpz_class value = (mpz_class(1) << 60) + 1;
    Money money = MakeMoney(value);
    // Called for its side effect: it refreshes the fields that the next line converts back.
    money.GetFormattedStringLongForm(0);
    money.ConvertFromHumanScale();
    EXPECT_NE(money.InternalNumber(), value);
    EXPECT_EQ(money.InternalNumber(),
              BigIntegerMath::FromDouble(money.shortNumber * std::pow(10.0, 18)));
}
