// The scorecard of a real match, kept beside the innings as it is played: every batter's runs and
// balls, the bowling and the overs agree with the innings, and SCORECARD on the match-over screen
// shows that card.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/screens/records/ScorecardScreen.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using BrevaneUtils::System::ScenesManager;

// The innings and the card are two accounts of the same balls, reached through one manager. The
// test first compares them entry by entry and in sums, then opens the card from the match-over
// screen and compares what is shown there.
TEST(MatchScorecard, TheCardOfARealMatchAgreesWithItsInningsAndOpensFromTheMatchOverScreen) {
    e2e::GameSession session(e2e::GameSession::FreshFolder("match-scorecard"), 7);
    ASSERT_TRUE(session.started);
    auto& driver = *session.driver;
    FirstRunAutoplay firstRun(driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
    MatchAutoplay match(driver, [](const std::string&) {});
    ASSERT_TRUE(match.Play(6)) << match.Failure();
    const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    ASSERT_NE(bdm, nullptr);
    const Innings& innings = bdm->CurrentInnings();
    const Scorecard& card = bdm->Card();
    EXPECT_EQ(card.runs, innings.Runs());
    EXPECT_EQ(card.wickets, innings.Wickets());
    EXPECT_EQ(card.balls, innings.Balls());
    EXPECT_EQ(card.sheet.outcome, innings.Outcome());
    // The lists must be of one length because the loop pairs them by index, which also requires
    // both to hold the batters in the same order.
    ASSERT_EQ(card.batters.size(), innings.Batters().size());
    for (size_t i = 0; i < card.batters.size(); ++i) {
        const BatterTally& tally = innings.Batters()[i];
        EXPECT_EQ(card.batters[i].name, tally.batter.name);
        EXPECT_EQ(card.batters[i].runs, tally.runs) << tally.batter.name;
        EXPECT_EQ(card.batters[i].balls, tally.ballsFaced) << tally.batter.name;
        // The card says how a batter went and the innings only whether he did, so any dismissal at
        // all has to match an out.
        EXPECT_EQ(card.batters[i].how != Dismissal::NotOut, tally.out) << tally.batter.name;
        if (card.batters[i].how == Dismissal::Caught) {
            EXPECT_FALSE(card.batters[i].caughtBy.empty()) << tally.batter.name;
        }
    }
    // Every ball belongs to exactly one bowler, so the figures add up to the innings: five bowlers
    // with 24 balls each make 120. A ball credited twice or to nobody breaks the sum.
    EXPECT_EQ(std::accumulate(card.bowlers.begin(), card.bowlers.end(), 0,
                              [](int sum, const BowlerFigures& b) { return sum + b.balls; }),
              innings.Balls());
    // The same check by overs: an unfinished last over must be in the list as well, or its runs
    // would be lacking.
    EXPECT_EQ(std::accumulate(card.overs.begin(), card.overs.end(), 0,
                              [](int sum, const OverFigures& o) { return sum + o.runs; }),
              innings.Runs());
    ASSERT_EQ(card.bowlers.size(), 5u);
    for (const BowlerFigures& b : card.bowlers)
        EXPECT_FALSE(b.name.empty());

    // The screen comes up some time after the innings is over, so it is waited for, up to 120
    // seconds, before the press.
    ASSERT_TRUE(
        driver.RunUntil([&] { return driver.IsVisible(MatchOverScreenNames::SCORECARD); }, 120))
        << "no match-over screen";
    ASSERT_TRUE(driver.Click(MatchOverScreenNames::SCORECARD));
    driver.RunSeconds(0.5);
    const ScorecardScreen* screen = engine::FindObjectOfType<ScorecardScreen>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    // The screen holds a card of its own, so its runs and result are compared with the live match
    // instead of taking the open screen as proof.
    EXPECT_EQ(screen->Card().runs, innings.Runs());
    EXPECT_EQ(screen->Card().Result(), card.Result());
}

}  // namespace
