// The short, long and top-bar texts of economy values.
#include "tests/game/economy/EconomyTestValues.h"
#include "tests/support/RowName.h"

#include "game/economy/Economy.h"
#include "game/economy/Money.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

using BrevaneUtils::Boilerplates::Money;
using economy_test::MakeMoney;
using economy_test::Pow10;

// Checks the texts shown for money: a mantissa with a short suffix, a long name behind an opening
// size tag, and a two-line form for the top bar. Each test builds a Money from an integer and
// formats it, which also rewrites its mantissa and magnitude fields but leaves the integer alone.
// Rounding affects the text only, so it never moves an amount to the next suffix. A fixture that
// swaps the global locale checks the decimal separator and then puts the old locale back.
struct FormatCase {
    mpz_class value;
    std::string text;
};

class ShortFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ShortFormatTest, ShowsMantissaAndSuffix) {
    // Not const, because formatting stores the mantissa and magnitude in the object.
    Money money = MakeMoney(GetParam().value);
    EXPECT_EQ(money.GetFormattedString(), GetParam().text);
}

// 12345678 has magnitude 2 and mantissa 12.345678, which reads 12.35m. Magnitude stops at 100, so
// 25 x 10^310 keeps the last suffix and its mantissa grows to 250000000000. Negative amounts stay
// at magnitude 0 and are written out whole, with no suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortFormatTest,
    testing::Values(FormatCase{0, "0"}, FormatCase{7, "7"}, FormatCase{999, "999"},
                    FormatCase{1000, "1k"}, FormatCase{1500, "1.5k"}, FormatCase{1230, "1.23k"},
                    FormatCase{12345678, "12.35m"}, FormatCase{Pow10(6), "1m"},
                    FormatCase{Pow10(9), "1b"}, FormatCase{Pow10(12) * 42, "42t"},
                    // Halves go away from zero after taking 15 significant digits, so doubles
                    // just below the half (1.005, 1.115) still round up.
                    FormatCase{1005, "1.01k"}, FormatCase{1115, "1.12k"}, FormatCase{1245, "1.25k"},
                    FormatCase{1004, "1k"}, FormatCase{2999, "3k"},
                    // Rounding never bumps the magnitude.
                    FormatCase{Pow10(6) - 1, "1000k"}, FormatCase{Pow10(9) - 1, "1000m"},
                    FormatCase{Pow10(33) * 5, "5dc"}, FormatCase{Pow10(123), "1qtdgt"},
                    FormatCase{Pow10(300), "1stonks"}, FormatCase{Pow10(303), "1000stonks"},
                    FormatCase{Pow10(310) * 25, "250000000000stonks"},
                    // The magnitude comes from the integer, though its nearest double is 10^18.
                    FormatCase{Pow10(18) - 1, "1000qa"}, FormatCase{Pow10(15) - 1, "1000t"},
                    FormatCase{-1, "-1"}, FormatCase{-123456, "-123456"}),
    [](const auto& info) { return test_support::RowName(info.param.value); });

struct ExactCase {
    // Used as the row's test name, so it must be unique and contain only letters, digits and
    // underscores. The values themselves can run to hundreds of digits.
    const char* name;
    mpz_class value;
    std::string number;
    // At the top magnitude the suffix and the long name are the same word.
    std::string suffix;
};

class ExactDigitsTest : public testing::TestWithParam<ExactCase> {};

// Past a double's precision (and past its range) the digits come from the integer: none is
// invented, and no amount reads as infinity.
TEST_P(ExactDigitsTest, EveryDigitShownIsTheAmounts) {
    const ExactCase& c = GetParam();
    Money money = MakeMoney(c.value);
    EXPECT_EQ(money.GetFormattedString(), c.number + c.suffix);
    // The minus sign belongs to the tag, so a size of 0 is written as -0.
    EXPECT_EQ(money.GetFormattedStringLongForm(0), c.number + " <size=-0>" + c.suffix);
}

// The absolute value of the lowest long does not fit in a long, and 10^16 + 1 is odd and above
// 2^53, so no double holds it. The top suffix stands for 10^300, so 10^400 shows a 1 and 100
// zeros. In the rounding row, 5 x 10^297 is 0.005 of that unit and goes up to .01.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactDigitsTest,
    testing::Values(
        ExactCase{"LowestLong", mpz_class("-9223372036854775808"), "-9223372036854775808", ""},
        ExactCase{"NegativeJustPastADouble", -(Pow10(16) + 1), "-10000000000000001", ""},
        ExactCase{"NegativePastTheDoubleRange", -Pow10(400), "-1" + std::string(400, '0'), ""},
        ExactCase{"PastTheDoubleRange", Pow10(400), "1" + std::string(100, '0'), "stonks"},
        ExactCase{"MantissaPastTheDoubleRange", Pow10(700), "1" + std::string(400, '0'), "stonks"},
        ExactCase{"LongMantissa", mpz_class("123456789012345678901234567891") * Pow10(300),
                  "123456789012345678901234567891", "stonks"},
        ExactCase{"LongMantissaRoundsItsHundredths",
                  mpz_class("12345678901234567890123") * Pow10(300) + Pow10(297) * 5,
                  "12345678901234567890123.01", "stonks"},
        ExactCase{"OneDecimal", Pow10(303) * 7 + Pow10(299) * 5, "7000.5", "stonks"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EconomyFormatTest, LongFormHasAnOpenSizeTagBeforeTheLongName) {
    Money money = MakeMoney(1500000);
    EXPECT_EQ(money.GetFormattedStringLongForm(10), "1.5 <size=-10>Million");
    // The line break comes before the space and does not replace it, so the second line starts
    // with a space.
    EXPECT_EQ(money.GetFormattedStringLongFormForTopBar(10), "1.5\n <size=-10>Million");
}

TEST(EconomyFormatTest, LongFormBelowAThousandHasNoName) {
    Money money = MakeMoney(250);
    // Magnitude 0 has an empty name, yet the space and the size tag are still written.
    EXPECT_EQ(money.GetFormattedStringLongForm(10), "250 <size=-10>");
    EXPECT_EQ(money.GetFormattedStringLongFormForTopBar(10), "250\n <size=-10>");
}

struct SizeCase {
    float size;
    std::string text;
};

class LongFormSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(LongFormSizeTest, SizeIsShortestText) {
    Money money = MakeMoney(Pow10(3) * 2);
    EXPECT_EQ(money.GetFormattedStringLongForm(GetParam().size), GetParam().text);
}

// The float 0.1f is not exactly 0.1, and printed with a double's precision it would show extra
// digits. The text must be the shortest one that still identifies the float.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongFormSizeTest,
    testing::Values(SizeCase{10, "2 <size=-10>Thousand"}, SizeCase{5, "2 <size=-5>Thousand"},
                    SizeCase{0, "2 <size=-0>Thousand"}, SizeCase{7.5f, "2 <size=-7.5>Thousand"},
                    SizeCase{0.1f, "2 <size=-0.1>Thousand"}),
    [](const auto& info) { return test_support::RowName("Size", info.param.size); });

class LongNameTest : public testing::TestWithParam<FormatCase> {};

TEST_P(LongNameTest, UsesTheLongNameOfTheMagnitude) {
    Money money = MakeMoney(GetParam().value);
    EXPECT_EQ(money.GetFormattedStringLongForm(0), GetParam().text);
}

// 12345 x 10^36 has 41 digits, so its exponent is 40 and its magnitude 40 / 3 = 13. The mantissa
// is then 12.345, whose half rounds up to 12.35. One below a million stays at Thousand even though
// its mantissa reads 1000.
INSTANTIATE_TEST_SUITE_P(Cases, LongNameTest,
                         testing::Values(FormatCase{Pow10(6) - 1, "1000 <size=-0>Thousand"},
                                         FormatCase{Pow10(36) * 12345, "12.35 <size=-0>Duodecil"},
                                         FormatCase{Pow10(123), "1 <size=-0>QTDuoTriGin"},
                                         FormatCase{Pow10(126), "1 <size=-0>uqtdgt"},
                                         FormatCase{Pow10(303), "1000 <size=-0>stonks"},
                                         FormatCase{-2500, "-2500 <size=-0>"}),
                         [](const auto& info) { return test_support::RowName(info.param.value); });

// A numpunct facet with a comma, as a device set to such a culture has.
class CommaDecimalPoint : public std::numpunct<char> {
  protected:
    // Only the decimal point is overridden, so the facet keeps the default of no digit grouping.
    char do_decimal_point() const override { return ','; }
};

class CultureSeparatorTest : public testing::Test {
  protected:
    void SetUp() override {
        // The locale takes ownership of the facet, so nothing here deletes it. std::locale::global
        // returns the locale it replaces, which is kept for TearDown.
        previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    }
    // The global locale is shared by the whole process, so leaving the comma in place would change
    // the texts later tests expect.
    void TearDown() override { std::locale::global(previous); }

  private:
    std::locale previous;
};

TEST_F(CultureSeparatorTest, UsesTheCurrentCulturesDecimalSeparator) {
    Money money = MakeMoney(12345678);
    EXPECT_EQ(money.GetFormattedString(), "12,35m");
    // Only the amount follows the culture; the size inside the tag keeps its point.
    EXPECT_EQ(money.GetFormattedStringLongForm(7.5f), "12,35 <size=-7.5>Million");
    EXPECT_EQ(money.GetFormattedStringLongFormForTopBar(10), "12,35\n <size=-10>Million");
}

TEST(EconomyFormatTest, FormattingLeavesTheIntegerAlone) {
    Money money = MakeMoney(Pow10(6) - 1);
    money.GetFormattedStringLongFormForTopBar(10);
    EXPECT_EQ(money.InternalNumber(), Pow10(6) - 1);
    // 999999 is 999.999 at magnitude 1. The text rounds to 1000, but neither the magnitude nor the
    // integer follows it.
    EXPECT_EQ(money.magnitude, 1);
}
