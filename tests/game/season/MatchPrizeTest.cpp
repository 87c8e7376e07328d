// The prize of a played and of a skipped match: the first match's fixed prize, the lost
// match's tenth, the magnitude of late seasons, and the fifth paid in followers.
#include "game/season/MatchPrize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

// The amounts are decimal strings, compared with the exact text of the big integers, so no row
// depends on the width of a built-in type.
struct PrizeCase {
    const char* name;
    int target, match, season;
    bool won;
    const char *money, *followers;
    int magnitude;
};

class MatchPrizeTest : public testing::TestWithParam<PrizeCase> {};

TEST_P(MatchPrizeTest, FollowsTargetMatchSeasonAndResult) {
    const PrizeCase& c = GetParam();
    Money money;
    Followers followers;
    MatchPrize::OfMatch(c.target, c.match, c.season, c.won, money, followers);
    EXPECT_EQ(money.InternalNumber().get_str(), c.money);
    EXPECT_EQ(followers.InternalNumber().get_str(), c.followers);
    // The magnitude counts the groups of a thousand: 250000 has 1, 25000000 has 2 and 35000000000
    // has 3.
    EXPECT_EQ(money.magnitude, c.magnitude);
}

// Apart from the fixed first prize, a win pays target * match * 1000, times 1000 for each full two
// seasons. In the last row 50 * 7 * 1000 is 350000, a loss leaves 35000, and season 5 multiplies
// by 1000^2 to 35000000000.
const PrizeCase PRIZE_CASES[] = {
    {"FirstMatchLostPaysTheFixedPrize", 20, 1, 1, false, "250000", "50000", 1},
    {"FirstMatchWonPaysTheSame", 20, 1, 1, true, "250000", "50000", 1},
    {"WonInTheFirstSeason", 25, 2, 1, true, "50000", "10000", 1},
    {"LostPaysATenth", 25, 2, 1, false, "5000", "1000", 1},
    {"FirstMatchOfTheSecondSeasonIsNotFixed", 25, 1, 2, true, "25000000", "5000000", 2},
    {"LostInTheFifthSeason", 50, 7, 5, false, "35000000000", "7000000000", 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatchPrizeTest, testing::ValuesIn(PRIZE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Half the season gives the magnitude up to season 181; every later season pays what 181 pays.
TEST(MatchPrizeTest, SeasonsPastTheFreeMagnitudeSeasonPayTheLargestPrize) {
    // Half of 181, rounded down, is 90. Seasons 182 and later would reach 91 or more, so equal
    // prizes show that the growth has stopped.
    Money last;
    Followers lastFollowers;
    MatchPrize::OfMatch(300, 1, 181, true, last, lastFollowers);
    EXPECT_EQ(last.magnitude, 90 + 1) << "300000 x 1000^90 is 300 x 1000^91";
    for (int season : {182, 183, 1000}) {
        Money money;
        Followers followers;
        MatchPrize::OfMatch(300, 1, season, true, money, followers);
        EXPECT_EQ(money.InternalNumber(), last.InternalNumber()) << season;
        EXPECT_EQ(followers.InternalNumber(), lastFollowers.InternalNumber()) << season;
    }
    // Season 179 still lies below the limit, with a power of 89, so the limit does not set in too
    // early.
    Money earlier;
    Followers earlierFollowers;
    MatchPrize::OfMatch(300, 1, 179, true, earlier, earlierFollowers);
    EXPECT_EQ(earlier.magnitude, 89 + 1);
}

// Both numbers must be 1: neither the second match nor the first match of a later season gets the
// fixed prize.
TEST(MatchPrizeTest, OnlyTheFirstSeasonsFirstMatchIsTheFirstMatch) {
    EXPECT_TRUE(MatchPrize::IsFirstMatch(1, 1));
    EXPECT_FALSE(MatchPrize::IsFirstMatch(2, 1));
    EXPECT_FALSE(MatchPrize::IsFirstMatch(1, 2));
}

// There is no result field, because a skipped match is neither won nor lost.
struct SkipCase {
    int target, match, season;
    const char *money, *followers;
};

TEST(MatchSkipPrizeTest, GrowsWithTargetMatchAndSeason) {
    // The first row has the fixed money, but its followers still come from the formula: 20 * 1 *
    // 1000 / 5 = 4000, not the 50000 of a played first match. In the other rows the followers are
    // a fifth of the money.
    const SkipCase cases[] = {
        {20, 1, 1, "250000", "4000"},
        {25, 2, 1, "50000", "10000"},
        {25, 1, 2, "25000000", "5000000"},
        {30, 1, 3, "30000000", "6000000"},
        {35, 1, 4, "35000000000", "7000000000"},
    };
    for (const SkipCase& c : cases) {
        Money money;
        Followers followers;
        MatchPrize::OfSkip(c.target, c.match, c.season, 1000, 2, money, followers);
        EXPECT_EQ(money.InternalNumber().get_str(), c.money) << c.season << "/" << c.match;
        EXPECT_EQ(followers.InternalNumber().get_str(), c.followers) << c.season << "/" << c.match;
    }
}

}  // namespace

// This test stands outside the unnamed namespace, but the names brought in there, such as Money,
// remain visible in the rest of the file.
TEST(MatchPrizeShareTest, SaysWhatShareOfTheBankThePrizeAdds) {
    struct Case {
        const char* prize;
        const char* bank;
        const char* text;
    };
    // An empty bank has its own text, since no percentage of zero exists. 1 of 100000 is 0.001 %,
    // too small for one decimal, and the last row needs numbers beyond 64 bits to give its 25 %.
    const Case cases[] = {{"250000", "0", "All of your bank"},
                          {"12000", "100000", "+12 % of your bank"},
                          {"50000", "1000000", "+5.0 % of your bank"},
                          {"1", "100000", "+less than 0.1 % of your bank"},
                          {"3000000", "1000000", "+300 % of your bank"},
                          {"25000000000000000000000000000000", "100000000000000000000000000000000",
                           "+25 % of your bank"}};
    for (const Case& c : cases) {
        Money prize;
        prize.AddToEconomy(mpz_class(c.prize));
        Money bank;
        bank.AddToEconomy(mpz_class(c.bank));
        EXPECT_EQ(MatchPrize::ShareOfBankText(prize, bank), c.text) << c.prize << " of " << c.bank;
    }
}
