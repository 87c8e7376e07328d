// The "0.##" number text.
#include "tests/support/RowName.h"

#include "game/economy/DecimalFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using BrevaneUtils::Boilerplates::DecimalFormat;

// Runs AppendUpToTwoDecimals over a table of values, then over infinities and NaN, another
// separator and the default one. Each row pairs a value with its exact text and runs on its own,
// since the fixture holds no state.
struct DecimalCase {
    double value;
    std::string text;
};

class DecimalFormatTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalFormatTest, AtMostTwoDecimalsWithoutTrailingZeros) {
    // One character is already there, so a call that replaced the string instead of adding to it
    // would fail.
    std::string text = "x";
    DecimalFormat::AppendUpToTwoDecimals(text, GetParam().value, '.');
    EXPECT_EQ(text, "x" + GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalFormatTest,
    testing::Values(DecimalCase{0, "0"}, DecimalCase{1, "1"}, DecimalCase{1.5, "1.5"},
                    DecimalCase{1.25, "1.25"}, DecimalCase{1.005, "1.01"}, DecimalCase{2.999, "3"},
                    DecimalCase{999.999, "1000"}, DecimalCase{9.995, "10"},
                    DecimalCase{99.995, "100"}, DecimalCase{999.995, "1000"},
                    DecimalCase{999.994999, "999.99"}, DecimalCase{999.9999999999999, "1000"},
                    DecimalCase{10, "10"}, DecimalCase{100.1, "100.1"}, DecimalCase{7.04, "7.04"},
                    DecimalCase{0.05, "0.05"}, DecimalCase{0.005, "0.01"}, DecimalCase{0.0049, "0"},
                    DecimalCase{0.0004, "0"}, DecimalCase{-1.005, "-1.01"},
                    DecimalCase{-0.001, "0"}, DecimalCase{-2.5, "-2.5"},
                    DecimalCase{123456789012.345678, "123456789012.35"},
                    // Only 15 significant digits are shown; the rest of the integer is zeros.
                    DecimalCase{1e20, "100000000000000000000"},
                    DecimalCase{12345678901234567890.0, "12345678901234600000"},
                    DecimalCase{1.7976931348623157e308, "179769313486232" + std::string(294, '0')}),
    [](const auto& info) { return test_support::RowName(info.param.value); });

// The calls share one string, so the symbols must follow each other in call order.
TEST(DecimalFormatSeparatorTest, NumbersThatAreNotFiniteHaveTheirSymbols) {
    std::string text;
    DecimalFormat::AppendUpToTwoDecimals(text, INFINITY, '.');
    DecimalFormat::AppendUpToTwoDecimals(text, -INFINITY, '.');
    DecimalFormat::AppendUpToTwoDecimals(text, NAN, '.');
    EXPECT_EQ(text, "\u221e-\u221eNaN");
}

TEST(DecimalFormatSeparatorTest, UsesTheGivenSeparator) {
    std::string text;
    DecimalFormat::AppendUpToTwoDecimals(text, 3.14159, ',');
    EXPECT_EQ(text, "3,14");
}

TEST(DecimalFormatSeparatorTest, DefaultCultureUsesAPoint) {
    EXPECT_EQ(DecimalFormat::CultureDecimalSeparator(), '.');
}
