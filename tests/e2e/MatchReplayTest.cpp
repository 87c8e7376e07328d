// A match played by hand for an over and by AUTO after, watched again from its kept scorecard:
// every ball comes out as it did, and the club is left as the replay found it. A match kept
// under other rules says so and does not play.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/ReplayController.h"
#include "game/match/ReplayRequest.h"
#include "game/match/ReplayRules.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/scenes/ReplayStadiumBuilder.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/RecordsBook.h"
#include "game/season/RecordsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using BrevaneUtils::System::ScenesManager;

// Reads the whole records file as raw bytes; binary mode keeps line ends as they are on disk. A
// file that can't be opened gives an empty string, so two snapshots taken before any record exists
// are equal.
std::string RecordsText() {
    std::ifstream in(RecordsFile::InDataFolder().Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What of the club a match changes: the fixture, the squad's form and the records.
struct Club {
    int season = 0;
    int match = 0;
    // One entry for each of the playing eleven, in team order, so a changed order shows as a
    // difference as well as a changed value. The comparison is exact, with no tolerance: a replay
    // may not move a figure even slightly.
    std::vector<float> performance;
    std::vector<float> confidence;
    std::string records;
    bool operator==(const Club&) const = default;
};

// Takes a snapshot that the tests compare with a later one. Season and match stay 0 when there is
// no relay in the scene, but the user's overseer and his team must exist, so call it only after
// the first run.
Club ClubNow() {
    Club club;
    if (const MatchProgressionRelay* relay = MatchProgressionRelay::Instance()) {
        club.season = relay->SeasonNo;
        club.match = relay->MatchNo;
    }
    const Overseer* user = OverseerManager::UserOverseer();
    for (const Player* player : user->assignedTeam->playingXI) {
        club.performance.push_back(player->playerPerformance);
        club.confidence.push_back(player->playerCurrentConfidence);
    }
    club.records = RecordsText();
    return club;
}

// Counts the kept inputs of one kind, which lets a test tell the presses made by hand from the
// switch to AUTO.
int Count(const MatchReplay& replay, MatchInput::Kind kind) {
    return static_cast<int>(std::count_if(replay.inputs.begin(), replay.inputs.end(),
                                          [kind](const MatchInput& i) { return i.kind == kind; }));
}

class MatchReplayTest : public testing::Test {
  protected:
    // Every test starts from an emptied folder, the same seed and a finished first run, so none
    // depends on the matches another has kept. An ASSERT that fails here keeps the test body from
    // running.
    void SetUp() override {
        session =
            std::make_unique<e2e::GameSession>(e2e::GameSession::FreshFolder("match-replay"), 7);
        ASSERT_TRUE(session->started);
        FirstRunAutoplay firstRun(*session->driver, [](const std::string&) {});
        ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    }
    void TearDown() override { session.reset(); }

    // An over by hand, the rest by AUTO, until its record is kept.
    MatchSheet PlayAMatch() {
        auto& driver = *session->driver;
        ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
        MatchAutoplay match(driver, [](const std::string&) {});
        // EXPECT is used in this helper because a fatal assertion can only stand in a function
        // that returns void, and this one returns the sheet. It therefore goes on after a failure,
        // and the tests check the returned sheet before they use it.
        EXPECT_TRUE(match.Play(6)) << match.Failure();
        EXPECT_GT(match.ManualShots() + match.SwipedShots(), 0);
        EXPECT_TRUE(driver.RunUntil(
            [&] { return driver.IsVisible(MatchOverScreenNames::SCORECARD); }, 120));
        // The sheet is loaded back from the data folder rather than taken from the running match,
        // so the tests replay what was really written. The newest match is the last one; with none
        // kept, an empty sheet is returned.
        const std::vector<MatchSheet> kept = RecordsFile::InDataFolder().Load().matches;
        return kept.empty() ? MatchSheet{} : kept.back();
    }

    // NEXT, COLLECT and CONTINUE, as a player goes from the match-over screen to the team
    // report; the match is not offered again before the report.
    void ThroughTheEndOfTheMatch() {
        auto& driver = *session->driver;
        // For each button in turn the loop waits up to ten seconds for it, lets half a second
        // pass, makes sure the replay is not yet on offer, and only then presses. The order
        // matters, as each press brings up the screen that holds the next button.
        for (const char* step : {MatchOverScreenNames::NEXT, MatchOverScreenNames::COLLECT,
                                 MatchOverScreenNames::COLLECT_CONTINUE}) {
            ASSERT_TRUE(driver.RunUntil([&] { return driver.IsVisible(step); }, 10)) << step;
            driver.RunSeconds(0.5);
            EXPECT_FALSE(driver.IsVisible(MatchOverScreenNames::REPORT_WATCH))
                << "offered before the end was through";
            ASSERT_TRUE(driver.Click(step)) << step;
        }
        ASSERT_TRUE(
            driver.RunUntil([&] { return driver.IsVisible(MatchOverScreenNames::REPORT); }, 10));
        driver.RunSeconds(1);
    }

    // The scorecard screen over the scene of the moment, showing the card.
    ScorecardScreen* ShowCard(const MatchSheet& sheet) {
        ScorecardScreen* screen = RecordsScreenBuilder::BuildScorecard();
        session->driver->RunSeconds(0.1);
        // The book is made of this sheet alone, so its front card is the card of this match. The
        // short runs before and after let the new screen start and then take in what it was given.
        screen->Show(RecordsBook({sheet}).Cards().front());
        session->driver->RunSeconds(0.1);
        return screen;
    }

    // Held by pointer so that SetUp can make it and TearDown can end it at a known moment, before
    // the next test builds its own.
    std::unique_ptr<e2e::GameSession> session;
};

// Compares three things around one replay: the balls and batters against the kept sheet, the club
// against its snapshot, and the random stream against its saved state. The replay is started from
// the card's own button, as a player would start it.
TEST_F(MatchReplayTest, WatchAgainPlaysEveryBallAsItWasAndChangesNothingInTheClub) {
    auto& driver = *session->driver;
    const MatchSheet kept = PlayAMatch();
    ASSERT_TRUE(kept.replay.Kept()) << "the match was kept without its replay";
    ASSERT_FALSE(kept.balls.empty());
    // The hand-played over may be kept as strokes, as swipes or as a mix, so only their sum has to
    // be above zero.
    EXPECT_GT(
        Count(kept.replay, MatchInput::Kind::Stroke) + Count(kept.replay, MatchInput::Kind::Swipe),
        0)
        << "no press by hand was kept";
    EXPECT_EQ(Count(kept.replay, MatchInput::Kind::Auto), 1) << "AUTO went on once";
    EXPECT_GE(kept.replay.pairs.size(), 2u);

    // Both snapshots are taken after the match is finished and before the card opens, so what the
    // match itself changed is already in them and any difference found later comes from watching
    // it.
    const Club before = ClubNow();
    const engine::Random::State stream = engine::Random::GetState();
    ScorecardScreen* screen = ShowCard(kept);
    ASSERT_FALSE(screen->Refusal()) << *screen->Refusal();
    ASSERT_TRUE(driver.Click(RecordsScreenNames::SCORECARD_WATCH));
    // The press only begins the change of scene, so the controller is waited for and then fetched.
    // SKIP is pressed only once play has begun.
    ASSERT_TRUE(driver.RunUntil([] { return engine::FindObjectOfType<ReplayController>(); }, 10));
    ReplayController* replay = engine::FindObjectOfType<ReplayController>();
    ASSERT_TRUE(driver.RunUntil([&] { return replay->Begun(); }, 30)) << "play never began";
    ASSERT_TRUE(driver.Click(ReplayStadiumNames::SKIP));
    EXPECT_EQ(engine::Engine::Pace(), ReplayController::SKIP_PACE) << "SKIP did not skip";
    ASSERT_TRUE(driver.RunUntil([&] { return replay->Finished(); }, 120))
        << "the replay never ended";

    // Searched for after the replay has finished, so this is the manager of the replay's stadium
    // and its card is the one just built from the kept inputs.
    const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    const Scorecard& card = bdm->Card();
    // The sizes must match before the loop, which indexes both lists with one counter. A replay
    // that ended a ball early would stop here instead of reading past its end.
    ASSERT_EQ(card.sheet.balls.size(), kept.balls.size());
    for (size_t n = 0; n < kept.balls.size(); ++n)
        EXPECT_EQ(card.sheet.balls[n], kept.balls[n]) << "ball " << n;
    EXPECT_EQ(card.sheet.batters, kept.batters);
    EXPECT_EQ(card.Result(), RecordsBook({kept}).Cards().front().Result());

    // Time is left for anything that would still write after the last ball. BACK is not pressed in
    // this test, so the club, the stream and the pace must be as before while the replay is still
    // on the screen.
    driver.RunSeconds(2);
    EXPECT_TRUE(ClubNow() == before) << "the replay changed the club";
    EXPECT_TRUE(engine::Random::GetState() == stream) << "the replay kept the game's stream";
    EXPECT_EQ(engine::Engine::Pace(), 1);
}

// Once the match's end is through (the reward collected, the team report shown), the report
// offers the match just played; watching it plays every ball as it was and changes nothing.
TEST_F(MatchReplayTest, TheTeamReportWatchesTheMatchJustPlayedAgainAndChangesNothing) {
    auto& driver = *session->driver;
    // The report offers the replay only to a player whose tutorial is completed; with 0 here it
    // shows the tutorial's button instead, as the next test checks.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    const MatchSheet kept = PlayAMatch();
    ASSERT_TRUE(kept.replay.Kept());
    ThroughTheEndOfTheMatch();
    ASSERT_TRUE(driver.IsVisible(MatchOverScreenNames::REPORT_WATCH));
    // Taken only after the reward is collected and the report shown, so that changes made by those
    // steps are not counted against the replay.
    const Club before = ClubNow();
    const engine::Random::State stream = engine::Random::GetState();
    ASSERT_TRUE(driver.Click(MatchOverScreenNames::REPORT_WATCH));
    ASSERT_TRUE(driver.RunUntil([] { return engine::FindObjectOfType<ReplayController>(); }, 10));
    ReplayController* replay = engine::FindObjectOfType<ReplayController>();
    // Season and match number together show that the report opened the match just played and not
    // some other kept one.
    EXPECT_EQ(replay->Sheet().season, kept.season);
    EXPECT_EQ(replay->Sheet().match, kept.match);
    ASSERT_TRUE(driver.RunUntil([&] { return replay->Begun(); }, 30)) << "play never began";
    ASSERT_TRUE(driver.Click(ReplayStadiumNames::SKIP));
    ASSERT_TRUE(driver.RunUntil([&] { return replay->Finished(); }, 120));
    const Scorecard& card = engine::FindObjectOfType<BallDataManager>()->Card();
    ASSERT_EQ(card.sheet.balls.size(), kept.balls.size());
    for (size_t n = 0; n < kept.balls.size(); ++n)
        EXPECT_EQ(card.sheet.balls[n], kept.balls[n]) << "ball " << n;
    ASSERT_TRUE(driver.Click(ReplayStadiumNames::BACK));
    ASSERT_TRUE(driver.RunUntil(
        [] {
            // The condition is polled while scenes change, so a moment without an active scene
            // counts as not there yet.
            const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
            return scene && scene->name() == ScenesManager::MENU_SCENE;
        },
        20));
    driver.RunSeconds(1);
    EXPECT_TRUE(ClubNow() == before) << "the replay changed the club";
    EXPECT_TRUE(engine::Random::GetState() == stream) << "the replay kept the game's stream";
}

// The tutorial's first match goes on to the menu as the tutorial asks: no replay is offered.
TEST_F(MatchReplayTest, TheTutorialsTeamReportOffersNoReplay) {
    // Set before the match is played, so that the whole way to the report runs as it does for a
    // player still in the tutorial.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 0);
    ASSERT_TRUE(PlayAMatch().replay.Kept());
    ThroughTheEndOfTheMatch();
    EXPECT_TRUE(session->driver->IsVisible(MatchOverScreenNames::REPORT_TUTORIAL));
    EXPECT_FALSE(session->driver->IsVisible(MatchOverScreenNames::REPORT_WATCH));
}

// BACK in the middle of a replay is a way home like any other: nothing of the replay stays.
TEST_F(MatchReplayTest, LeavingAReplayHalfWayLeavesTheGameAsItWas) {
    auto& driver = *session->driver;
    const MatchSheet kept = PlayAMatch();
    ASSERT_TRUE(kept.replay.Kept());
    const Club before = ClubNow();
    const engine::Random::State stream = engine::Random::GetState();
    // Asks for the replay directly, without the card's screen; the way through the button is
    // covered by the first test.
    ReplayRequest::Play(kept);
    ASSERT_TRUE(driver.RunUntil(
        [] {
            // Polled from before the replay's stadium exists, so the controller is null at first
            // and must be tested before it is asked whether play has begun.
            const ReplayController* replay = engine::FindObjectOfType<ReplayController>();
            return replay && replay->Begun();
        },
        30));
    ASSERT_TRUE(driver.Click(ReplayStadiumNames::SPEED));
    // Proves that the pace was really changed before leaving; without it, finding a pace of 1 in
    // the menu would show nothing about its being put back.
    EXPECT_EQ(engine::Engine::Pace(), 3);
    driver.RunSeconds(3);
    ASSERT_TRUE(driver.Click(ReplayStadiumNames::BACK));
    ASSERT_TRUE(driver.RunUntil(
        [] {
            const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
            return scene && scene->name() == ScenesManager::MENU_SCENE;
        },
        20));
    driver.RunSeconds(1);
    // Pace and time scale are separate settings, and both must return to 1, or the menu would go
    // on running at the replay's speed.
    EXPECT_EQ(engine::Engine::Pace(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(engine::Random::GetState() == stream) << "the replay kept the game's stream";
    EXPECT_TRUE(ClubNow() == before) << "the replay changed the club";
}

// Follows the refusal through all its layers: the reason the screen gives, the button's state and
// label, and finally that no replay begins whichever way it is asked for.
TEST_F(MatchReplayTest, AMatchKeptUnderOtherRulesSaysSoAndDoesNotPlay) {
    auto& driver = *session->driver;
    MatchSheet kept = PlayAMatch();
    ASSERT_TRUE(kept.replay.Kept());
    // Only this copy in memory is changed; the file keeps the true number. Going one above the
    // current version makes a mismatch that stays one when VERSION is raised.
    kept.replay.rules = ReplayRules::VERSION + 1;
    ScorecardScreen* screen = ShowCard(kept);
    ASSERT_TRUE(screen->Refusal());
    EXPECT_EQ(*screen->Refusal(), ReplayRules::RULES_CHANGED);
    ASSERT_TRUE(screen->WatchAgain);
    EXPECT_FALSE(screen->WatchAgain->interactable());
    const engine::Text* label =
        screen->WatchAgain->gameObject()->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, ReplayRules::RULES_CHANGED);
    // The press is tried for its effect alone, so its result is not asserted. Watch is then called
    // directly, past the disabled button, because the screen has to refuse by itself too.
    driver.Click(RecordsScreenNames::SCORECARD_WATCH);
    screen->Watch();
    driver.RunSeconds(1);
    // Neither a waiting request nor a running controller may exist a second later: a request left
    // behind could still start the replay afterwards.
    EXPECT_EQ(engine::FindObjectOfType<ReplayRequest>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<ReplayController>(), nullptr);
}

}  // namespace
