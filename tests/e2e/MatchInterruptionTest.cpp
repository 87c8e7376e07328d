// A match interrupted as players do: the pause button with strokes pressed through it, and the
// game quit on the match-over screens before the reward is collected. The club comes from a first
// run played through the UI.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/season/EventBus.h"
#include "game/season/EventManager.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/UISoundHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using BrevaneUtils::System::ScenesManager;
using e2e::GameSession;

// Searched for again on each call, so a result that is not null also tells the helpers that the
// match is there.
BallDataManager* Controller() {
    return engine::FindObjectOfType<BallDataManager>();
}

// The cast is unchecked. It holds only because the session runs on the headless platform, whose
// Inject lets the tests send raw input and window events.
engine::HeadlessPlatform& Platform(GameSession& game) {
    return static_cast<engine::HeadlessPlatform&>(game.app->platform());
}

// Given as the failure text when the season is stopped on purpose, to tell that stop from a real
// failure.
constexpr const char* IN_THE_STADIUM = "in the stadium";

// A first run played through, then the next match of the season started from the menu, as a
// player starts it.
bool StartTheNextMatch(GameSession& game) {
    // The last callback stands in for playing the match. It reports failure at once, which ends
    // the season run with the stadium still open and the match untouched for the test to use.
    SeasonAutoplay season(
        *game.driver, [](const std::string&) {},
        [](engine::test::UiDriver&, std::string& failure) {
            failure = IN_THE_STADIUM;
            return false;
        });
    // The result is dropped because the callback above makes the run fail by design. Whether it
    // got far enough is decided by the controller being there.
    season.Play(1);
    return Controller() != nullptr;
}

// Stops with the stadium open and the batting order not yet confirmed. Tests that call
// MatchAutoplay::Play, or that watch the intro, start from here; the others go on through
// IntoTheMatch.
bool IntoTheStadium(GameSession& game) {
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    return game.started && firstRun.Play() && StartTheNextMatch(game);
}

bool IntoTheMatch(GameSession& game) {
    if (!IntoTheStadium(game))
        return false;
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    return match.ContinueLineup();
}

// Waits for a ball that can be hit and for stroke buttons to hit it with. Both are needed: the
// "button" case below takes LiveButtons().front(), which must not be called on an empty list.
bool ShotWindowOpen(GameSession& game) {
    return game.driver->RunUntil(
        [] {
            BallDataManager* bdm = Controller();
            return bdm && bdm->Swipable() && !bdm->LiveButtons().empty();
        },
        60);
}

// One way of pressing a stroke. The name becomes part of the save folder and of the test's own
// name, and GoogleTest takes only letters, digits and underscores there, hence "arrowkeys" in one
// word.
struct PausedPress {
    const char* name;
    std::function<void(GameSession&, BallDataManager&)> press;
};

class PausedMatchTest : public testing::TestWithParam<PausedPress> {};

// Pauses with the ball in play, presses a stroke, and checks that neither the time scale nor the
// ball has changed. It then unpauses to see that the stroke was not used up in secret.
TEST_P(PausedMatchTest, AStrokePressedWhilePausedNeitherPlaysNorResumes) {
    GameSession game(GameSession::FreshFolder(std::string("paused-") + GetParam().name), 4);
    ASSERT_TRUE(IntoTheMatch(game));
    ASSERT_TRUE(ShotWindowOpen(game));
    BallDataManager& bdm = *Controller();
    ASSERT_TRUE(game.driver->Click(StadiumSceneNames::PAUSE_BUTTON));
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // Taken after the pause, so any difference later comes from the press or from the two seconds
    // that follow it.
    const engine::Vec3 ball = bdm.BallRef->transform()->position();
    GetParam().press(game, bdm);
    game.driver->RunSeconds(2);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the press ended the pause";
    EXPECT_EQ(bdm.BallRef->transform()->position(), ball) << "the ball moved while paused";
    // Unpaused, the same ball is still there to be played.
    ASSERT_TRUE(game.driver->Click(StadiumSceneNames::PAUSE_BUTTON));
    EXPECT_GT(engine::Time::timeScale(), 0);
    // If the press had been stored and played on resuming, the ball would no longer be open to a
    // stroke.
    EXPECT_TRUE(bdm.Swipable());
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, PausedMatchTest,
    testing::Values(
        PausedPress{"button",
                    [](GameSession& game, BallDataManager& bdm) {
                        // The front element exists because ShotWindowOpen has waited for at least
                        // one live button.
                        game.driver->Click(bdm.LiveButtons().front()->gameObject()->name());
                    }},
        PausedPress{"arrowkeys",
                    [](GameSession& game, BallDataManager&) {
                        for (engine::Key key : {engine::Key::Up, engine::Key::Left,
                                                engine::Key::Right, engine::Key::Down}) {
                            // Down and up go into the same step, and each key gets a step of its
                            // own, so the four arrows reach the game as four separate presses.
                            Platform(game).Inject(engine::InputEvent::KeyDown(key));
                            Platform(game).Inject(engine::InputEvent::KeyUp(key));
                            game.driver->Step();
                        }
                    }},
        PausedPress{"swipe",
                    [](GameSession& game, BallDataManager& bdm) {
                        // The strokes swiped are the match's own counters to this ball, so that
                        // they would count if the pause let them through. Entries can be null and
                        // are passed over.
                        for (BattingStyleData* stroke : bdm.Counters())
                            if (stroke)
                                game.driver->Swipe(DirectionName(stroke->ShotDirection));
                    }}),
    [](const testing::TestParamInfo<PausedPress>& info) { return std::string(info.param.name); });

// The windowed platform's report of a minimised window, and of its return.
void Minimise(GameSession& game) {
    Platform(game).Inject(engine::InputEvent::Of(engine::InputEventType::Pause));
    Platform(game).Inject(engine::InputEvent::Of(engine::InputEventType::Hidden));
}

void Restore(GameSession& game) {
    Platform(game).Inject(engine::InputEvent::Of(engine::InputEventType::Resume));
    Platform(game).Inject(engine::InputEvent::Of(engine::InputEventType::Shown));
}

bool PanelShown(GameSession& game) {
    return game.driver->IsVisible(StadiumSceneNames::PAUSE_PANEL);
}

// Follows one pause from the minimise to the resume button. The ball count is taken before it and
// compared twice, once while the window is hidden and once after its return, so a match that
// carries on in either stretch is caught.
TEST(MatchInterruption, AMinimisedMatchPausesAndWaitsForResumeOnReturn) {
    GameSession game(GameSession::FreshFolder("minimised"), 4);
    ASSERT_TRUE(IntoTheMatch(game));
    ASSERT_TRUE(ShotWindowOpen(game));
    BallDataManager& bdm = *Controller();
    const int balls = bdm.BallCount();
    Minimise(game);
    game.driver->RunSeconds(30);
    EXPECT_TRUE(bdm.IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(PanelShown(game));
    EXPECT_EQ(bdm.BallCount(), balls) << "balls were bowled to a minimised window";
    Restore(game);
    // The return of the window must not end the pause, so the match gets five seconds in which it
    // could wrongly start again.
    game.driver->RunSeconds(5);
    EXPECT_TRUE(bdm.IsPaused()) << "the match resumed by itself";
    EXPECT_TRUE(PanelShown(game));
    EXPECT_EQ(bdm.BallCount(), balls);
    ASSERT_TRUE(game.driver->Click(StadiumSceneNames::RESUME_BUTTON));
    EXPECT_FALSE(bdm.IsPaused());
    EXPECT_GT(engine::Time::timeScale(), 0);
    EXPECT_FALSE(PanelShown(game));
    // A cleared pause flag does not prove that play continues; a further ball does.
    EXPECT_TRUE(game.driver->RunUntil([&] { return bdm.BallCount() > balls; }, 60))
        << "the match did not play on";
}

// A window event and the pause state around it. pausedBefore serves twice, as the state to set up
// and as the state expected afterwards, because the event must change nothing.
struct WindowChange {
    const char* name;
    bool pausedBefore;
    std::function<void(GameSession&)> change;
};

class WindowChangeTest : public testing::TestWithParam<WindowChange> {};

// Neither a window without focus (behind another, or under a bare X server) nor a second
// minimise of a match already paused changes whether it is paused.
TEST_P(WindowChangeTest, LeavesThePauseAsItWas) {
    GameSession game(GameSession::FreshFolder(std::string("window-") + GetParam().name), 4);
    ASSERT_TRUE(IntoTheMatch(game));
    ASSERT_TRUE(ShotWindowOpen(game));
    BallDataManager& bdm = *Controller();
    if (GetParam().pausedBefore) {
        ASSERT_TRUE(game.driver->Click(StadiumSceneNames::PAUSE_BUTTON));
    }
    GetParam().change(game);
    game.driver->RunSeconds(2);
    EXPECT_EQ(bdm.IsPaused(), GetParam().pausedBefore);
    EXPECT_EQ(PanelShown(game), GetParam().pausedBefore);
}

// In the first case the match runs and must go on running; in the second it is already paused by
// the button, and Minimise must not toggle that pause off.
INSTANTIATE_TEST_SUITE_P(
    Window, WindowChangeTest,
    testing::Values(WindowChange{"focuslost", false,
                                 [](GameSession& game) {
                                     Platform(game).Inject(
                                         engine::InputEvent::Of(engine::InputEventType::FocusLost));
                                     Platform(game).Inject(
                                         engine::InputEvent::Of(engine::InputEventType::Pause));
                                 }},
                    WindowChange{"minimisedwhilepaused", true, Minimise}),
    [](const testing::TestParamInfo<WindowChange>& info) { return std::string(info.param.name); });

// Whether the switch's button shows the sound on, by its face (and by its label, where it has
// one).
bool ShowsSoundOn(GameSession& game, const char* path) {
    engine::GameObject* object = game.driver->Find(path);
    UISoundHandler* handler = object ? object->GetComponent<UISoundHandler>() : nullptr;
    if (!handler || !handler->selfSprite) {
        // ASSERT macros cannot be used in a function that returns a value. The failure is recorded
        // here instead, so the test fails even where the caller expects false.
        ADD_FAILURE() << path << " shows no switch";
        return false;
    }
    // The face counts as "on" only when it is the very sprite set as soundOnSprite; any other
    // sprite reads as off.
    const bool on = handler->selfSprite->sprite == handler->soundOnSprite;
    // The label must agree with the face: a switch named "Sound" has to read "Sound ON" or "Sound
    // OFF".
    if (handler->stateLabel) {
        EXPECT_EQ(handler->stateLabel->text, handler->stateName + (on ? " ON" : " OFF")) << path;
    }
    return on;
}

constexpr const char* HUD_SOUND = "SoundChangeButton";
constexpr const char* PANEL_SOUND = "SoundButton";
constexpr const char* SETTINGS_SOUND = "SfxToggle";

// Turns the sound off from the HUD, on and off again from the pause panel, and checks the other
// button after a change. The second session then opens the same folder to see that the setting
// outlived the restart and shows in the menu too.
TEST(MatchInterruption, TheMatchSoundButtonsAndTheSettingsShowTheSameSwitch) {
    const std::string folder = GameSession::FreshFolder("sound-switch");
    {
        GameSession game(folder, 4);
        ASSERT_TRUE(IntoTheMatch(game));
        EXPECT_TRUE(ShowsSoundOn(game, HUD_SOUND));
        ASSERT_TRUE(game.driver->Click(HUD_SOUND));
        EXPECT_FALSE(ShowsSoundOn(game, HUD_SOUND));
        ASSERT_TRUE(game.driver->Click(StadiumSceneNames::PAUSE_BUTTON));
        EXPECT_FALSE(ShowsSoundOn(game, PANEL_SOUND)) << "the pause panel disagrees with the HUD";
        ASSERT_TRUE(game.driver->Click(PANEL_SOUND));
        EXPECT_TRUE(ShowsSoundOn(game, PANEL_SOUND));
        EXPECT_TRUE(ShowsSoundOn(game, HUD_SOUND)) << "the HUD did not follow the pause panel";
        ASSERT_TRUE(game.driver->Click(PANEL_SOUND));
        // The default passed is 1, so a setting that was never written reads as on and fails here.
        ASSERT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 0);
        game.Quit();
    }
    GameSession again(folder, 4);
    ASSERT_TRUE(again.started);
    ASSERT_TRUE(
        again.driver->RunUntil([&] { return again.driver->IsVisible("SettingsButton"); }, 60));
    // The curtain opens on the menu before its buttons take presses.
    again.driver->RunSeconds(3);
    ASSERT_TRUE(again.driver->Click("SettingsButton"));
    // Gives the panel a moment to open before it is looked for.
    again.driver->RunSeconds(0.3);
    ASSERT_TRUE(again.driver->IsVisible("SettingsPanel"));
    EXPECT_FALSE(ShowsSoundOn(again, SETTINGS_SOUND)) << "a restart with sound off shows it on";
    ASSERT_TRUE(again.driver->Click(SETTINGS_SOUND));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 1);
    EXPECT_TRUE(ShowsSoundOn(again, SETTINGS_SOUND)) << "a tap in the settings left the look";
}

TEST(MatchInterruption, ThePauseButtonIsDeadOnceTheInningsIsOver) {
    GameSession game(GameSession::FreshFolder("pause-after-innings"), 4);
    ASSERT_TRUE(IntoTheStadium(game));
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(match.Play(0)) << match.Failure();
    // The result is ignored on purpose: a button that is gone and one that does nothing are both
    // fine. What counts is that the match-over screen still comes.
    game.driver->Click(StadiumSceneNames::PAUSE_BUTTON);
    EXPECT_TRUE(game.driver->RunUntil(
        [&] { return game.driver->IsVisible(MatchOverScreenNames::NEXT); }, 30))
        << "the match-over screen never came";
}

// Presses on every button of the match's top corners, many at once in one frame, at moments
// spread over the innings.
void Hammer(GameSession& game, const char* path, int times) {
    engine::GameObject* object = game.driver->Find(path);
    // Some of these buttons are hidden at times; such a round presses nothing.
    if (!object || !object->activeInHierarchy())
        return;
    // The centre is read from the laid-out rectangle, so the layout must be brought up to date
    // first or the presses could land beside the button.
    engine::UiSystem::Instance().UpdateLayout();
    const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->WorldCenter();
    for (int i = 0; i < times; ++i) {
        Platform(game).Inject(engine::InputEvent::PointerDown(at));
        Platform(game).Inject(engine::InputEvent::PointerUp(at));
    }
    game.driver->Step();
}

// Works in two halves: a fixed pattern of presses over up to 400 rounds, then a plain run to the
// end of the innings. The first half looks for a pause and a time scale that disagree, the second
// for a match left in a state from which it cannot finish.
TEST(MatchInterruption, HudButtonsHammeredAtAnyMomentNeverStallTheInnings) {
    GameSession game(GameSession::FreshFolder("hammered-hud"), 4);
    ASSERT_TRUE(IntoTheMatch(game));
    BallDataManager* bdm = Controller();
    ASSERT_NE(bdm, nullptr);
    // The loop goes on through many steps after this lookup, so the controller is held by a Ref
    // and tested in the loop condition before it is used.
    engine::Ref<BallDataManager> ref(bdm);
    MatchAutoplay lineup(*game.driver, [](const std::string&) {});
    const char* buttons[] = {StadiumSceneNames::AUTO_TOGGLE, StadiumSceneNames::SPEED_BUTTON,
                             StadiumSceneNames::PAUSE_BUTTON, StadiumSceneNames::SKIP_BUTTON};
    for (int round = 0; round < 400 && ref && !ref->MatchEnded(); ++round) {
        // The pattern is fixed, so a failing round can be repeated. Round 5, for example, picks
        // button 5 % 4 = 1, the speed button, presses it 1 + 5 % 6 = 6 times and then runs 1 + 35
        // % 23 = 13 steps.
        Hammer(game, buttons[round % 4], 1 + round % 6);
        game.driver->Step(1 + (round * 7) % 23);
        // The rule under test: the match is paused exactly when the time scale is 0. Paused with
        // time running, or frozen without a pause to lift, fails at once with the round number.
        if (ref->IsPaused() != (engine::Time::timeScale() == 0))
            FAIL() << "round " << round << ": paused " << ref->IsPaused() << " at time scale "
                   << engine::Time::timeScale();
        // A wicket can open the batting order in any round. It is answered here, as play waits for
        // it.
        if (ref->TeamLineupManagerRef && ref->TeamLineupManagerRef->IsOpen()) {
            ASSERT_TRUE(lineup.ContinueLineup()) << lineup.Failure();
        }
    }
    ASSERT_TRUE(ref);
    // The presses may have left the match paused or under manual play. Both are put right so that
    // the rest of the innings can run without a player.
    if (ref->IsPaused()) {
        ASSERT_TRUE(game.driver->Click(StadiumSceneNames::PAUSE_BUTTON));
    }
    if (!ref->MatchEnded() && !ref->AutoSimulate_B) {
        ASSERT_TRUE(game.driver->Click(StadiumSceneNames::AUTO_TOGGLE));
    }
    // Each pass runs up to the next wicket or the end. Running out of time in between means that
    // the innings is stuck, and the message tells at which ball.
    while (!ref->MatchEnded()) {
        ASSERT_TRUE(game.driver->RunUntil(
            [&] {
                return ref->MatchEnded() ||
                       (ref->TeamLineupManagerRef && ref->TeamLineupManagerRef->IsOpen());
            },
            600))
            << "the innings stalled at ball " << ref->BallCount();
        if (!ref->MatchEnded()) {
            ASSERT_TRUE(lineup.ContinueLineup()) << lineup.Failure();
        }
    }
    EXPECT_TRUE(game.driver->RunUntil(
        [&] { return game.driver->IsVisible(MatchOverScreenNames::NEXT); }, 30));
}

// What a player owns, as decimal text, so that amounts of any size compare exactly. A default
// Club, with empty strings and matchNo 0, marks a step that failed.
struct Club {
    std::string money, fans;
    int matchNo = 0;
};

// Returns the empty Club while the user or the relay is not there, for instance when the game did
// not start.
Club ReadClub() {
    Overseer* user = OverseerManager::UserOverseer();
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    if (!user || !relay)
        return {};
    return {user->money.InternalNumber().get_str(), user->fanFollowers.InternalNumber().get_str(),
            relay->MatchNo};
}

EventManager* EndOfMatch() {
    return engine::FindObjectOfType<EventManager>();
}

// Plays the innings out under auto-simulation; true once the match-over screen shows.
bool ToTheMatchOverScreen(GameSession& game) {
    if (!IntoTheStadium(game))
        return false;
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    if (!match.Play(0))
        return false;
    return game.driver->RunUntil([&] { return game.driver->IsVisible(MatchOverScreenNames::NEXT); },
                                 60);
}

// What pressing NEXT and COLLECT would have paid on top of the prize.
Club WithUncollectedReward(const Club& now) {
    EventBus* bus = EndOfMatch() ? EndOfMatch()->eventBus.Get() : nullptr;
    if (!bus)
        return {};
    // Has to run before the two totals below are read, since it works them out.
    bus->CalculateMoneyAndFollowersEarnedForMatch();
    Club after = now;
    // The amounts are text, so they are added as GMP integers and turned back: "1200" and 300 give
    // "1500". The match number is carried over unchanged.
    const mpz_class money =
        mpz_class(now.money) + bus->totalMoneyEarnedFromMerchandises.InternalNumber();
    const mpz_class fans = mpz_class(now.fans) + bus->totalFollowersAcquired.InternalNumber();
    after.money = money.get_str();
    after.fans = fans.get_str();
    return after;
}

// Starts a second session on the same folder and lets it run for a second before reading, so the
// club comes from what was saved and not from the earlier session's memory.
Club ClubOnTheNextStart(const std::string& folder) {
    GameSession next(folder, 4);
    if (!next.started)
        return {};
    next.driver->RunSeconds(1);
    return ReadClub();
}

// The club a player gets on the next start after `interrupt` ends the first session.
Club NextStartAfter(const std::string& name, const std::function<bool(GameSession&)>& interrupt) {
    const std::string folder = GameSession::FreshFolder(name);
    {
        GameSession game(folder, 4);
        if (!interrupt(game))
            return {};
        game.Quit();
    }
    return ClubOnTheNextStart(folder);
}

// The ordinary way to finish a match, used by the tests below as the measure for the interrupted
// ones. The steps are chained, so the first that fails ends the rest.
bool CollectThenQuit(GameSession& game) {
    return ToTheMatchOverScreen(game) && game.driver->Click(MatchOverScreenNames::NEXT) &&
           game.driver->RunUntil(
               [&] { return game.driver->IsVisible(MatchOverScreenNames::COLLECT); }, 10) &&
           game.driver->Click(MatchOverScreenNames::COLLECT);
}

// Plays the same match twice in separate folders with the same second session argument. One player
// collects the reward and the other quits on the match-over screen; after a restart both clubs
// must be equal.
TEST(MatchInterruption, QuittingOnTheMatchOverScreenPaysTheRewardAsCollectingDoes) {
    Club collected = NextStartAfter("quit-collected", CollectThenQuit);
    // The second match being next shows that the collected run really finished its first; without
    // this, two failed runs would compare as equal.
    ASSERT_EQ(collected.matchNo, 2);
    Club beforeCollecting;
    Club uncollected = NextStartAfter("quit-match-over", [&](GameSession& game) {
        if (!ToTheMatchOverScreen(game))
            return false;
        // Kept outside the lambda because the session it is read from ends inside NextStartAfter.
        beforeCollecting = ReadClub();
        return true;
    });
    // Still empty if the lambda returned early, so this tells a failed setup from a wrong reward.
    ASSERT_NE(beforeCollecting.fans, "") << "the match-over screen never came";
    EXPECT_NE(WithUncollectedReward(beforeCollecting).fans, beforeCollecting.fans)
        << "the innings earned no followers to collect";
    EXPECT_EQ(uncollected.matchNo, collected.matchNo);
    EXPECT_EQ(uncollected.money, collected.money);
    EXPECT_EQ(uncollected.fans, collected.fans);
}

// Quits in the short time after the innings has ended and before the match-over screen shows. The
// saved club must still equal that of a player who collected.
TEST(MatchInterruption, QuittingBehindTheClosingCurtainKeepsTheResult) {
    Club collected = NextStartAfter("curtain-collected", CollectThenQuit);
    Club curtain = NextStartAfter("curtain-quit", [](GameSession& game) {
        if (!IntoTheStadium(game))
            return false;
        MatchAutoplay match(*game.driver, [](const std::string&) {});
        // The NEXT button must not be visible yet. If it already were, the quit would test the
        // match-over screen again, so the lambda reports failure instead.
        return match.Play(0) && !game.driver->IsVisible(MatchOverScreenNames::NEXT);
    });
    ASSERT_EQ(collected.matchNo, 2);
    EXPECT_EQ(curtain.matchNo, collected.matchNo);
    EXPECT_EQ(curtain.money, collected.money);
    EXPECT_EQ(curtain.fans, collected.fans);
}

// Quitting in the middle of an innings must neither count the match nor pay for it. The club is
// compared with one that quit before the first ball, and the match is then started again and
// played to its end.
TEST(MatchInterruption, QuittingMidInningsReplaysTheSameMatch) {
    // The same club quit as the stadium opened, before a ball was bowled.
    Club stayed = NextStartAfter("mid-innings-stadium", IntoTheStadium);
    // Match 1 still being due is the baseline for the comparison below.
    ASSERT_EQ(stayed.matchNo, 1);
    const std::string folder = GameSession::FreshFolder("mid-innings");
    {
        GameSession game(folder, 4);
        ASSERT_TRUE(IntoTheMatch(game));
        ASSERT_TRUE(ShotWindowOpen(game));
        game.Quit();
    }
    GameSession next(folder, 4);
    ASSERT_TRUE(next.started);
    next.driver->RunSeconds(1);
    Club club = ReadClub();
    EXPECT_EQ(club.matchNo, stayed.matchNo);
    EXPECT_EQ(club.money, stayed.money);
    EXPECT_EQ(club.fans, stayed.fans);
    // The first run is already saved in this folder, so the match is started from the menu with
    // StartTheNextMatch; IntoTheMatch would try to play the first run again.
    ASSERT_TRUE(StartTheNextMatch(next));
    MatchAutoplay match(*next.driver, [](const std::string&) {});
    EXPECT_TRUE(match.Play(1)) << match.Failure();
    EXPECT_TRUE(Controller() && Controller()->MatchEnded());
}

// A kill saves nothing on the way out: the club on disk is whatever the last save point wrote.
TEST(MatchInterruption, AClubKilledMidInningsResumesPlayable) {
    const std::string folder = GameSession::FreshFolder("killed-mid-innings");
    {
        GameSession game(folder, 4);
        ASSERT_TRUE(IntoTheMatch(game));
        ASSERT_TRUE(ShotWindowOpen(game));
        // Sets the flag directly instead of calling Quit(), which the other tests use to leave the
        // game in an orderly way.
        game.quit = true;
    }
    GameSession next(folder, 4);
    ASSERT_TRUE(next.started);
    ASSERT_TRUE(StartTheNextMatch(next));
    MatchAutoplay match(*next.driver, [](const std::string&) {});
    EXPECT_TRUE(match.Play(1)) << match.Failure();
    EXPECT_TRUE(next.driver->RunUntil(
        [&] { return next.driver->IsVisible(MatchOverScreenNames::NEXT); }, 30));
    // The match number moves from 1 to 2 once, for the replayed match; the killed attempt adds
    // nothing. It has moved by the time the match-over screen shows, before anything is collected.
    EXPECT_EQ(ReadClub().matchNo, 2);
}

// A tap must end the intro and open the batting order, and the intro's normal end must not open it
// a second time.
TEST(MatchInterruption, ATapDuringTheIntroSkipsItToTheBattingOrderOnce) {
    GameSession game(GameSession::FreshFolder("intro-skip"), 4);
    ASSERT_TRUE(IntoTheStadium(game));
    auto* scene = engine::FindObjectOfType<GameSceneManager>();
    auto* lineup = engine::FindObjectOfType<TeamLineupManager>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(lineup, nullptr);
    ASSERT_TRUE(game.driver->RunUntil([&] { return scene->IntroRunning(); }, 5));
    // Past the opening curtain, well before the intro's end.
    game.driver->RunSeconds(2);
    // Checked again after the wait, so that the click below meets an intro that is still running
    // and not one that ended by itself.
    ASSERT_TRUE(scene->IntroRunning());
    EXPECT_FALSE(lineup->IsOpen());
    ASSERT_TRUE(game.driver->Click(StadiumSceneNames::INTRO_SKIP));
    EXPECT_FALSE(scene->IntroRunning());
    EXPECT_FALSE(game.driver->IsVisible(StadiumSceneNames::INTRO_SKIP));
    // The batting order does not have to be open in the same step as the tap; it gets a second to
    // appear.
    game.driver->RunSeconds(1);
    EXPECT_TRUE(lineup->IsOpen());
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(match.ContinueLineup()) << match.Failure();
    // The intro's own end, when it would have come, opens nothing again; only a wicket in
    // those unplayed balls opens it, for the next batter.
    const int wickets = Controller()->CurrentInnings().Wickets();
    // Waits for the full length of the intro from here. As some of it had already passed, the
    // moment at which it would have ended lies within this wait.
    game.driver->RunSeconds(GameSceneManager::INTRO_SECONDS);
    // The screen may be open only if a wicket fell during the wait: with 0 wickets before and 0
    // after it must be closed, with 0 and then 1 it must be open.
    EXPECT_EQ(lineup->IsOpen(), Controller()->CurrentInnings().Wickets() > wickets);
}

}  // namespace
