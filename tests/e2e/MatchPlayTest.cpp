// One whole match through the UI: the first run, the stadium, an over batted by presses and
// swipes, the rest auto-simulated to the end of the innings.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/screens/team/TeamLineupManager.h"

#include <gtest/gtest.h>

namespace {

using BrevaneUtils::System::ScenesManager;

// Each stage needs the one before it: the session must have started, the first run must be through
// before the stadium is loaded, and the manager is searched for only once the match has been
// played. A failed ASSERT ends the test there, as the later lines would use what the failed stage
// should have left. The second argument of the session, 11, is its seed.
TEST(MatchPlay, AWholeInningsPlaysThroughTheUi) {
    e2e::GameSession session(e2e::GameSession::FreshFolder("match-play"), 11);
    ASSERT_TRUE(session.started);
    auto& driver = *session.driver;
    FirstRunAutoplay firstRun(driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
    std::vector<std::string> lines;
    MatchAutoplay match(driver, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(match.Play(6)) << match.Failure();
    BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    ASSERT_NE(bdm, nullptr);
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_GT(match.ManualShots(), 0);
    EXPECT_GT(match.SwipedShots(), 0);
    EXPECT_GE(bdm->BallCount(), 6);
    const Innings& innings = bdm->CurrentInnings();
    // An innings can end in three ways, and one is enough: 120 balls bowled, ten wickets down, or
    // the target reached. At 151 runs for a target of 150 it is over whatever the balls and
    // wickets say.
    bool ended =
        innings.Balls() == 120 || innings.Wickets() == 10 || innings.Runs() >= innings.Target();
    EXPECT_TRUE(ended) << lines.back();
    // The manager's flag is held against the runs and then against the innings' own outcome, so
    // the three can't drift apart: one run short of the target has to read as not won in all of
    // them.
    EXPECT_EQ(bdm->LastResult(), innings.Runs() >= innings.Target());
    EXPECT_EQ(bdm->LastResult(), innings.Outcome() == InningsOutcome::Won);
    // Each batter's copy, which the team report reads, keeps what the innings counted for him.
    auto* lineup = engine::FindObjectOfType<TeamLineupManager>();
    ASSERT_NE(lineup, nullptr);
    int faced = 0;
    for (const InGamePlayer* player : lineup->InGamePlayerList) {
        // Added for every player before any tally is matched, so balls credited to someone who
        // never batted would also upset the total checked after the loop.
        faced += player->BallsPlayed;
        for (const BatterTally& tally : innings.Batters()) {
            if (tally.batter.name != player->Name)
                continue;
            EXPECT_EQ(player->BallsPlayed, tally.ballsFaced) << player->Name;
            EXPECT_EQ(player->TotalRunsMade, tally.runs) << player->Name;
        }
    }
    EXPECT_EQ(faced, innings.Balls());
}

struct Score {
    // The -1 values mark a match that was not played through, which a real score of 0 for 0 after
    // 0 balls can't be mistaken for.
    int runs = -1, wickets = -1, balls = -1;
    bool operator==(const Score&) const = default;
};

// Plays the first run and a match in a session of its own and returns the score by value, so
// nothing refers to the innings once the session ends with the function. A stage that fails
// returns the default Score of -1s instead of stopping the test.
Score PlayWithSeed(const std::string& folder, unsigned long long seed) {
    e2e::GameSession session(e2e::GameSession::FreshFolder(folder), seed);
    FirstRunAutoplay firstRun(*session.driver, [](const std::string&) {});
    if (!session.started || !firstRun.Play())
        return {};
    ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
    MatchAutoplay match(*session.driver, [](const std::string&) {});
    if (!match.Play(0))
        return {};
    BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    const Innings& innings = bdm->CurrentInnings();
    return {innings.Runs(), innings.Wickets(), innings.Balls()};
}

TEST(MatchPlay, TheSameSeedPlaysTheSameInnings) {
    Score first = PlayWithSeed("match-seed-a", 5);
    Score second = PlayWithSeed("match-seed-b", 5);
    // Two failed runs would both be -1 and compare equal, so the first must have bowled at least
    // one ball before the comparison means anything. The folders differ, so the second match
    // starts without the first one's files.
    EXPECT_GT(first.balls, 0);
    EXPECT_EQ(first, second);
}

}  // namespace
