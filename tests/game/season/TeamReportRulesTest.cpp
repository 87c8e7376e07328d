// What a match does to each player: the performance factor, the injury draws, the range the
// confidence keeps to and the write-back to the saved player.
#include "../roster/ClubFixture.h"

#include "engine/core/Random.h"
#include "game/season/TeamReportRules.h"

#include <set>
#include <string>

namespace {

// A starting state and the exact set of levels that may come out of it.
struct InjuryCase {
    const char* name;
    PlayerInjuryLevel before;
    PlayerBattingStatus status;
    bool aggressiveOut;
    std::set<PlayerInjuryLevel> possible;
};

class TeamReportRulesInjuryTest : public testing::TestWithParam<InjuryCase> {};

TEST_P(TeamReportRulesInjuryTest, InjuriesFollowTheMatchAndTheDraws) {
    const InjuryCase& c = GetParam();
    engine::Random::InitState(11);
    InGamePlayer player;
    player.InjuryLevel = c.before;
    player.playerBattingStatus = c.status;
    player.playedAggressiveOnOutEvent = c.aggressiveOut;
    std::set<PlayerInjuryLevel> seen;
    // The set must equal the expected one, so 400 draws have to turn up each allowed level and no
    // other; the fixed seed repeats the same draws on each run. Injuries must not add up from draw
    // to draw, or a start at LevelOne would reach LevelThree.
    for (int i = 0; i < 400; ++i)
        seen.insert(TeamReportRules::InjuryAfterMatch(player));
    EXPECT_EQ(seen, c.possible);
}

using L = PlayerInjuryLevel;
using S = PlayerBattingStatus;
// Having batted can raise the level by one, while getting out to aggressive play can bring any
// level or none. A player already at LevelThree stays there in both cases.
const InjuryCase INJURY_CASES[] = {
    {"DidNotBatStaysAsHeWas", L::NoInjury, S::OffField, false, {L::NoInjury}},
    {"BattedMayWorsenByOne", L::LevelOne, S::OnStrike, false, {L::LevelOne, L::LevelTwo}},
    {"LevelThreeNeverChanges", L::LevelThree, S::Out, false, {L::LevelThree}},
    {"AggressiveOutMayTakeAnyLevel",
     L::NoInjury,
     S::Out,
     true,
     {L::NoInjury, L::LevelOne, L::LevelTwo, L::LevelThree}},
    {"AggressiveOutLevelThreeStays", L::LevelThree, S::Out, true, {L::LevelThree}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TeamReportRulesInjuryTest, testing::ValuesIn(INJURY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct FactorCase {
    int runs;
    PlayerBattingStatus status;
    ConfidenceVariance factor;
};

// More than 50 runs outweighs being out, and the limit is strict: 51 and out earns
// ScoringMoreThan50Runs, 50 and out gets FirstOverOut, and 50 while still in gets the
// participation reward.
TEST(TeamReportRulesTest, ThePerformanceFactorOfEachKindOfMatch) {
    const FactorCase cases[] = {
        {51, S::Out, ConfidenceVariance::ScoringMoreThan50Runs},
        {50, S::Out, ConfidenceVariance::FirstOverOut},
        {50, S::OnStrike, ConfidenceVariance::ParticipationReward},
        {0, S::OffField, ConfidenceVariance::NotPlayingPenalty},
        {12, S::OffStrike, ConfidenceVariance::ParticipationReward},
    };
    for (const FactorCase& c : cases) {
        InGamePlayer player;
        player.TotalRunsMade = c.runs;
        player.playerBattingStatus = c.status;
        EXPECT_EQ(TeamReportRules::PerformanceFactor(player), c.factor) << c.runs;
    }
}

// From 58 a gain of 5 would reach 63 and stops at 60; from 25 the InjuryLevel3 penalty stops at
// 20.
TEST(TeamReportRulesTest, ConfidenceNeverLeavesThePlayersRange) {
    InGamePlayer player;
    player.MinConfidenceRef = 20;
    player.MaxConfidenceRef = 60;
    player.Confidence = 58;
    EXPECT_EQ(
        TeamReportRules::ApplyConfidenceChange(player, ConfidenceVariance::ScoringMoreThan50Runs),
        60);
    player.Confidence = 25;
    EXPECT_EQ(TeamReportRules::ApplyConfidenceChange(player, ConfidenceVariance::InjuryLevel3), 20);
}

class TeamReportWriteBackTest : public roster_test::ClubFixture {};

// WriteBack looks the saved player up by name in the playing XI, so both players are moved there
// first. With no match it returns false and writes nothing.
TEST_F(TeamReportWriteBackTest, TheNamedPlayerOfTheXIGetsTheMatchsConfidenceAndInjury) {
    Player* first = AddPlayer(40);
    Player* second = AddPlayer(50);
    team.TransferFromAvailableRosterToPlayingXI(first);
    team.TransferFromAvailableRosterToPlayingXI(second);
    InGamePlayer copy;
    copy.Name = second->playerName;
    copy.Confidence = 17;
    copy.InjuryLevel = PlayerInjuryLevel::LevelTwo;
    // Read before the call, to show that the other player of the XI keeps his value.
    const float untouched = first->playerCurrentConfidence;
    ASSERT_TRUE(TeamReportRules::WriteBack(copy, team));
    EXPECT_EQ(second->playerCurrentConfidence, 17.0f);
    EXPECT_EQ(second->injuryLevel, PlayerInjuryLevel::LevelTwo);
    EXPECT_EQ(first->playerCurrentConfidence, untouched);
    copy.Name = "Nobody";
    copy.Confidence = 3;
    EXPECT_FALSE(TeamReportRules::WriteBack(copy, team));
    EXPECT_EQ(second->playerCurrentConfidence, 17.0f) << "a missing player changes no one";
}

// Each step is held to the range before the next one starts: 58 + 5 is cut to 60, and 10 off that
// leaves 50. Holding the value once at the end would give 53. The factor returned is the one for
// the performance, not for the injury.
TEST(TeamReportRulesTest, TheFactorThenTheInjuryPenaltyEachHeldToTheRange) {
    InGamePlayer player;
    player.MinConfidenceRef = 20;
    player.MaxConfidenceRef = 60;
    player.Confidence = 58;
    player.TotalRunsMade = 51;
    player.InjuryLevel = PlayerInjuryLevel::LevelOne;
    EXPECT_EQ(TeamReportRules::ApplyMatchToConfidence(player),
              ConfidenceVariance::ScoringMoreThan50Runs);
    EXPECT_EQ(player.Confidence, 50) << "+5 stops at 60, then -10";
}

}  // namespace
