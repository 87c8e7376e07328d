// Arithmetic, comparisons and copies of economy values.
#include "tests/game/economy/EconomyTestValues.h"
#include "tests/support/RowName.h"

#include "game/economy/Economy.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;
using economy_test::MakeMoney;
using economy_test::Pow10;

// Checks arithmetic, comparison and copying of Money and Followers, which hold an integer of any
// size beside a mantissa and magnitude. The tests build values from integers, change them in place
// and read the integer back. Overloads differ in one important way: subtracting an economy value
// or a big integer stops at zero, while subtracting a built-in unsigned number can leave a
// negative amount. Several tests use that second path to reach a negative value.
static_assert(!std::is_copy_constructible_v<Money> && !std::is_copy_assignable_v<Followers>,
              "economy values are copied only with DeepCopyTo");
// With no argument types, the trait asks whether Economy can be default-constructed, which must
// fail for the base class.
static_assert(!std::is_constructible_v<Economy>, "only Money and Followers are made");

TEST(EconomyTest, NewValueIsZeroInBothForms) {
    Followers followers;
    EXPECT_EQ(followers.InternalNumber(), 0);
    EXPECT_EQ(followers.shortNumber, 0);
    EXPECT_EQ(followers.magnitude, 0);
}

TEST(EconomyTest, AddsEveryKindOfAmount) {
    Money money = MakeMoney(1);
    money.AddToEconomy(MakeMoney(10));
    money.AddToEconomy(Pow10(30));
    money.AddToEconomy(std::uint32_t{100});
    money.AddToEconomy(std::uint64_t{1} << 63);
    // The small amounts add up to 1 + 10 + 100 = 111. 2^63 is one past the largest signed 64-bit
    // value, so that overload must add it as unsigned.
    EXPECT_EQ(money.InternalNumber(), Pow10(30) + 111 + (mpz_class(1) << 63));
}

// In the rows below, expected is start minus the absolute value of amount, or 0 where that would
// be negative.
struct FlooredSubtraction {
    mpz_class start;
    mpz_class amount;
    mpz_class expected;
};

class FlooredSubtractionTest : public testing::TestWithParam<FlooredSubtraction> {};

TEST_P(FlooredSubtractionTest, EconomyAndBigIntegerFloorAtZero) {
    const FlooredSubtraction& c = GetParam();
    Money byEconomy = MakeMoney(c.start);
    byEconomy.SubtractFromEconomy(MakeMoney(c.amount));
    EXPECT_EQ(byEconomy.InternalNumber(), c.expected);
    // A fresh Money is needed because the first subtraction changed its object in place.
    Money byInteger = MakeMoney(c.start);
    byInteger.SubtractFromEconomy(c.amount);
    EXPECT_EQ(byInteger.InternalNumber(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlooredSubtractionTest,
    testing::Values(FlooredSubtraction{100, 30, 70}, FlooredSubtraction{100, 100, 0},
                    FlooredSubtraction{100, 101, 0}, FlooredSubtraction{5, Pow10(300), 0},
                    // The amount's absolute value is taken, so a negative amount also subtracts.
                    FlooredSubtraction{100, -30, 70}, FlooredSubtraction{100, -130, 0},
                    FlooredSubtraction{Pow10(40), 1, Pow10(40) - 1}),
    [](const auto& info) { return test_support::RowName(info.param.start, info.param.amount); });

TEST(EconomyTest, SubtractingAValueFromItselfLeavesZero) {
    Money money = MakeMoney(Pow10(50));
    // Target and argument are the same object, so the amount must not be lost while the result is
    // being written.
    money.SubtractFromEconomy(money);
    EXPECT_EQ(money.InternalNumber(), 0);
}

TEST(EconomyTest, UnsignedSubtractionHasNoFloor) {
    Money money = MakeMoney(5);
    money.SubtractFromEconomy(std::uint32_t{8});
    EXPECT_EQ(money.InternalNumber(), -3);
    // 2^40 does not fit in 32 bits, so a narrowed amount would show up in the result.
    money.SubtractFromEconomy(std::uint64_t{1} << 40);
    EXPECT_EQ(money.InternalNumber(), -3 - (mpz_class(1) << 40));
}

TEST(EconomyTest, BigIntegerSubtractionFromANegativeValueGivesZero) {
    Money money = MakeMoney(2);
    money.SubtractFromEconomy(std::uint32_t{10});
    // The floor applies to the result, even when the amount is zero: 2 - 10 leaves -8, and -8 - 0
    // is still below zero, so the value becomes 0.
    money.SubtractFromEconomy(mpz_class(0));
    EXPECT_EQ(money.InternalNumber(), 0);
}

TEST(EconomyTest, MultipliesByEveryKindOfFactor) {
    Money money = MakeMoney(3);
    money.MultiplyEconomy(MakeMoney(7));
    money.MultiplyEconomy(Pow10(100));
    money.MultiplyEconomy(std::uint32_t{2});
    money.MultiplyEconomy(std::uint64_t{5});
    // The small factors give 3 x 7 x 2 x 5 = 210.
    EXPECT_EQ(money.InternalNumber(), 210 * Pow10(100));
}

TEST(EconomyTest, DivisionTruncatesTowardZero) {
    Money money = MakeMoney(Pow10(20) + 7);
    money.DivideEconomy(MakeMoney(Pow10(10)));
    EXPECT_EQ(money.InternalNumber(), Pow10(10));
    // 10^10 / 3 drops its remainder of 1, just as the division before it dropped the 7.
    money.DivideEconomy(std::uint32_t{3});
    EXPECT_EQ(money.InternalNumber(), mpz_class("3333333333"));

    // The unsigned overload takes the value below zero, to -7. Dividing by 2 gives -3.5, cut to -3
    // where rounding down would give -4, and -3 / -2 = 1.5 is cut to 1.
    Money negative = MakeMoney(0);
    negative.SubtractFromEconomy(std::uint32_t{7});
    negative.DivideEconomy(std::uint64_t{2});
    EXPECT_EQ(negative.InternalNumber(), -3);
    negative.DivideEconomy(mpz_class(-2));
    EXPECT_EQ(negative.InternalNumber(), 1);
}

TEST(EconomyTest, DivisionByZeroThrowsAndKeepsTheValue) {
    Money money = MakeMoney(42);
    // A new Money is zero, so this overload meets a zero divisor too. GMP does not report division
    // by zero with a C++ exception, so the divisor has to be checked before GMP divides, and 42
    // must outlast all four throws.
    EXPECT_THROW(money.DivideEconomy(Money()), std::domain_error);
    EXPECT_THROW(money.DivideEconomy(mpz_class(0)), std::domain_error);
    EXPECT_THROW(money.DivideEconomy(std::uint32_t{0}), std::domain_error);
    EXPECT_THROW(money.DivideEconomy(std::uint64_t{0}), std::domain_error);
    EXPECT_EQ(money.InternalNumber(), 42);
}

struct Comparison {
    mpz_class value;
    mpz_class argument;
    bool greater;
    bool greaterOrEqual;
};

class ComparisonTest : public testing::TestWithParam<Comparison> {};

// The argument is compared against the value, not the other way round.
TEST_P(ComparisonTest, AsksWhetherTheArgumentIsGreater) {
    const Comparison& c = GetParam();
    const Money value = MakeMoney(c.value);
    EXPECT_EQ(value.IsValueGreater(MakeMoney(c.argument)), c.greater);
    EXPECT_EQ(value.IsValueGreater(c.argument), c.greater);
    EXPECT_EQ(value.IsValueGreaterThanEqualTo(c.argument), c.greaterOrEqual);
    // get_ui ignores the sign and keeps only the low bits, so the unsigned overloads run only for
    // arguments that fit. A row such as 10^300 + 1 skips them, and 2^40 - 1 skips the 32-bit one.
    if (c.argument >= 0 && c.argument.fits_ulong_p()) {
        const unsigned long argument = c.argument.get_ui();
        EXPECT_EQ(value.IsValueGreater(static_cast<std::uint64_t>(argument)), c.greater);
        if (argument <= UINT32_MAX) {
            EXPECT_EQ(value.IsValueGreater(static_cast<std::uint32_t>(argument)), c.greater);
        }
    }
}

// In the last row the low 32 bits of the value are all zeros and those of the argument all ones,
// so a comparison cut to 32 bits would wrongly answer true.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparisonTest,
    testing::Values(Comparison{100, 150, true, true}, Comparison{100, 100, false, true},
                    Comparison{150, 100, false, false}, Comparison{-5, 0, true, true},
                    Comparison{Pow10(300), Pow10(300) + 1, true, true},
                    Comparison{Pow10(300), Pow10(300), false, true},
                    Comparison{mpz_class(1) << 40, (mpz_class(1) << 40) - 1, false, false}),
    [](const auto& info) { return test_support::RowName(info.param.value, info.param.argument); });

TEST(EconomyTest, DeepCopyCopiesBothFormsAndSharesNothing) {
    Money source = MakeMoney(Pow10(7) * 25);
    // The human fields are set so that they disagree with the integer. The copy must take all of
    // them as they stand, without converting one form into the other.
    source.shortNumber = 1.5;
    source.magnitude = 3;
    // The target is a Followers and the source a Money, so the copy also works between the two
    // kinds.
    Followers target;
    source.DeepCopyTo(target);
    source.AddToEconomy(std::uint32_t{1});
    source.shortNumber = 9;
    EXPECT_EQ(target.InternalNumber(), Pow10(7) * 25);
    EXPECT_EQ(target.shortNumber, 1.5);
    EXPECT_EQ(target.magnitude, 3);
}

TEST(EconomyTest, SetToZeroClearsBothForms) {
    Money money = MakeMoney(Pow10(12));
    // Without nonzero fields here, the test could not tell whether SetToZero clears them.
    money.shortNumber = 4;
    money.magnitude = 4;
    money.SetToZero();
    EXPECT_EQ(money.InternalNumber(), 0);
    EXPECT_EQ(money.shortNumber, 0);
    EXPECT_EQ(money.magnitude, 0);
}
