// The balance report's CSV: what is written reads back the same, and text that is not a report
// is refused with the line and the reason.
#include "game/economy/BalanceReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// Fills some amounts with values that are hard to write as text, a negative one and a very large
// one, while the rest keep their defaults.
BalanceRow Row(const char* kind, int season, int match, double money) {
    BalanceRow row;
    row.kind = kind;
    row.season = season;
    row.match = match;
    row.money = money;
    row.prize = 250000;
    row.spentPlayers = -1.1e6;
    row.campaignsPerSecond = 1.5e21;
    return row;
}

TEST(BalanceReportTest, ARowReadsBackAsItWasWritten) {
    BalanceReport written;
    written.rows = {Row(BalanceReport::VISIT, 1, 1, 138480), Row(BalanceReport::MATCH, 1, 1, 4e45)};
    BalanceReport read;
    std::string error;
    ASSERT_TRUE(BalanceReport::Parse(written.Csv(), read, error)) << error;
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1].kind, "match");
    EXPECT_EQ(read.rows[1].season, 1);
    EXPECT_DOUBLE_EQ(read.rows[1].money, 4e45);
    EXPECT_DOUBLE_EQ(read.rows[1].spentPlayers, -1.1e6);
    EXPECT_DOUBLE_EQ(read.rows[1].campaignsPerSecond, 1.5e21);
    // The prize is the only match income that Row sets, so the sum equals it.
    EXPECT_DOUBLE_EQ(read.rows[0].MatchIncome(), 250000);
    EXPECT_EQ(read.Rows(BalanceReport::MATCH).size(), 1u);
}

// The text of a whole report and a fragment that the reason for refusing it must contain.
struct BrokenReport {
    const char* label;
    std::string text;
    const char* mentions;
};

class BalanceReportBrokenTest : public testing::TestWithParam<BrokenReport> {};

TEST_P(BalanceReportBrokenTest, IsRefusedWithTheReason) {
    BalanceReport read;
    std::string error;
    EXPECT_FALSE(BalanceReport::Parse(GetParam().text, read, error));
    EXPECT_THAT(error, HasSubstr(GetParam().mentions));
}

const std::string HEADER = BalanceReport::Header() + "\n";
const std::string GOOD = BalanceReport::Line(Row(BalanceReport::MATCH, 2, 3, 10));

// Most cases damage one part of the valid row. Cutting 5 characters removes "match" and cutting 7
// removes "match,2", so a wrong kind or season can be put in front; cutting from the last comma
// replaces the final amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceReportBrokenTest,
    testing::Values(
        BrokenReport{"no header", GOOD + "\n", "header"},
        BrokenReport{"short row", HEADER + "match,1,1,5\n", "line 2 has 4 cells"},
        BrokenReport{"odd kind", HEADER + "lunch" + GOOD.substr(5) + "\n", "lunch"},
        BrokenReport{"word for an amount", HEADER + GOOD.substr(0, GOOD.size() - 1) + "x\n",
                     "for an amount"},
        BrokenReport{"infinite amount", HEADER + GOOD.substr(0, GOOD.rfind(',')) + ",inf\n", "inf"},
        BrokenReport{"no season", HEADER + "match,one" + GOOD.substr(7) + "\n", "no season"}),
    [](const testing::TestParamInfo<BrokenReport>& info) {
        std::string name = info.param.label;
        // Test names allow no spaces, so "short row" becomes short_row. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
