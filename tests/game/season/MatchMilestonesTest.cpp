// The milestone rules on their own: a hat-trick's deduction, the weights, the payable total and
// the season's factor on the match's followers.
#include "game/roster/InGamePlayer.h"
#include "game/season/MatchMilestones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A digit is cast straight to the event, which relies on each run event having its runs as its
// value. Spaces are not skipped here, so overs must be written without gaps. The balls point to
// the batsman, who must outlive them.
std::vector<MatchEventToPlayer> Balls(const std::string& outcomes, const InGamePlayer& batsman) {
    std::vector<MatchEventToPlayer> balls;
    for (char c : outcomes)
        balls.push_back({c == 'W' ? MatchEvent::Out : static_cast<MatchEvent>(c - '0'), &batsman});
    return balls;
}

MatchMilestones CountOf(const std::string& outcomes, const InGamePlayer& batsman,
                        int64_t teamMultiplier = 1) {
    const std::vector<MatchEventToPlayer> balls = Balls(outcomes, batsman);
    return MatchMilestones::Count(balls, MatchMilestones::CompleteOvers(balls), teamMultiplier);
}

TEST(MatchMilestonesTest, AHattrickAfterEarlierGainsSubtractsItsFactor) {
    InGamePlayer batsman;
    batsman.Performance = 50;
    // At rating 50 the sixes bring 6000 and the milestone 25000, so 31000. Three wickets take 1500
    // and the hat-trick 2000, which leaves 27500.
    const int64_t sixSixes = 6 * 20 * 50 + 500 * 50;
    const MatchMilestones counted = CountOf("666666WWW000", batsman);
    EXPECT_EQ(counted.hattricks, 1u);
    EXPECT_EQ(counted.followers, sixSixes - 3 * 10 * 50 - 40 * 50)
        << "an over of sixes, less three wickets and the hat-trick";
    // A dot ball between the second and third wicket breaks the run, so only the 1500 for the
    // wickets is taken: 29500.
    const MatchMilestones noHattrick = CountOf("666666WW0W00", batsman);
    EXPECT_EQ(noHattrick.hattricks, 0u);
    EXPECT_EQ(noHattrick.followers, sixSixes - 3 * 10 * 50);
    EXPECT_EQ(CountOf("666WWW", batsman).followers, 3 * 20 * 50 - 3 * 10 * 50 - 40 * 50)
        << "within one over the deduction may pass the gains";
}

// The rating is cut to 40 before it is multiplied, so the four gives 10 * 40 * 3 = 1200 and the
// win 500 * 40 * 2 = 40000.
TEST(MatchMilestonesTest, TheTeamsAdvertisingMultipliesEveryWeight) {
    InGamePlayer batsman;
    batsman.Performance = 40.9f;
    EXPECT_EQ(CountOf("4", batsman, 3).followers, 10 * 40 * 3);
    EXPECT_EQ(MatchMilestones::WinBonus(40.5f, 2), 500 * 40 * 2);
}

// Count may return a negative sum, such as the -500 of "666WWW"; Payable turns it into 0. A total
// above 32 bits stops at the largest value, where plain truncation of 2^40 would give 0.
TEST(MatchMilestonesTest, APayableTotalIsNeverNegativeNorWrapped) {
    EXPECT_EQ(MatchMilestones::Payable(-1), 0u);
    EXPECT_EQ(MatchMilestones::Payable(1234), 1234u);
    EXPECT_EQ(MatchMilestones::Payable(int64_t{1} << 40), 0xffffffffu);
}

// The match comes before the season here, in the order SeasonFactor takes them.
struct FactorCase {
    int matchNo, seasonNo;
    uint32_t factor;
};

TEST(MatchMilestonesTest, FromTheSecondSeasonTheMatchNumberIsJoinedByTenTimesTheSeason) {
    const FactorCase cases[] = {{1, 1, 1}, {7, 1, 7}, {3, 2, 23}, {1, 2, 21}, {7, 5, 57}};
    for (const FactorCase& c : cases)
        EXPECT_EQ(MatchMilestones::SeasonFactor(c.matchNo, c.seasonNo), c.factor)
            << "match " << c.matchNo << " of season " << c.seasonNo;
}

}  // namespace
