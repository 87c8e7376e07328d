// The game played with the keyboard, through the platform's own key events: the quit question
// on the hub (with the first run's lesson still pointing at the businesses), and the match's
// pause. A controller
// arrives as the same keys (its translation has its own tests).
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/StadiumScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::GameSession;
using engine::Key;

void Press(GameSession& game, Key key, bool shift = false) {
    auto& platform = static_cast<engine::HeadlessPlatform&>(game.app->platform());
    if (shift)
        platform.Inject(engine::InputEvent::KeyDown(Key::Shift));
    platform.Inject(engine::InputEvent::KeyDown(key));
    platform.Inject(engine::InputEvent::KeyUp(key));
    if (shift)
        platform.Inject(engine::InputEvent::KeyUp(Key::Shift));
    game.driver->RunSeconds(0.6);
}

struct KeyStep {
    const char* what;
    std::vector<Key> keys;
    // Visible after the keys, and not visible.
    const char* shown;
    const char* hidden;
};

TEST(KeyboardPlayTest, TheHubsQuestionAndTheMatchsPauseAnswerTheKeys) {
    GameSession game(GameSession::FreshFolder("keyboard"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play());
    ASSERT_TRUE(game.driver->IsVisible("HUBScreen"));

    const KeyStep steps[] = {
        {"Escape on the hub asks to quit", {Key::Escape}, "ConfirmationBox", nullptr},
        {"Escape again declines", {Key::Escape}, "HUBScreen", "ConfirmationBox"},
        {"Tab and Escape: the question again", {Key::Tab, Key::Escape}, "ConfirmationBox", nullptr},
        {"Tab stays inside the question, Escape still declines",
         {Key::Tab, Key::Tab, Key::Tab, Key::Escape},
         "HUBScreen",
         "ConfirmationBox"},
    };
    for (const KeyStep& step : steps) {
        for (Key key : step.keys)
            Press(game, key);
        if (step.shown) {
            EXPECT_TRUE(game.driver->IsVisible(step.shown)) << step.what;
        }
        if (step.hidden) {
            EXPECT_FALSE(game.driver->IsVisible(step.hidden)) << step.what;
        }
    }

    SeasonAutoplay season(
        *game.driver, [](const std::string&) {},
        [](engine::test::UiDriver&, std::string& failure) {
            failure = "in the stadium";
            return false;
        });
    season.Play(1);
    MatchAutoplay match(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(match.ContinueLineup());
    auto* bdm = engine::FindObjectOfType<BallDataManager>();
    ASSERT_NE(bdm, nullptr);
    Press(game, Key::Escape);
    EXPECT_TRUE(bdm->IsPaused()) << "Escape pauses the match";
    EXPECT_TRUE(game.driver->IsVisible(StadiumSceneNames::PAUSE_PANEL));
    Press(game, Key::Enter);
    EXPECT_FALSE(bdm->IsPaused()) << "Enter answers the pause panel's RESUME";
    Press(game, Key::Escape);
    Press(game, Key::Escape);
    EXPECT_FALSE(bdm->IsPaused()) << "a second Escape resumes";
    EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST(KeyboardPlayTest, EnterOnTheQuitQuestionQuits) {
    GameSession game(GameSession::FreshFolder("keyboard-quit"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play());
    Press(game, Key::Escape);
    ASSERT_TRUE(game.driver->IsVisible("ConfirmationBox"));
    EXPECT_FALSE(engine::Engine::QuitRequested());
    Press(game, Key::Enter);
    EXPECT_TRUE(engine::Engine::QuitRequested())
        << "the Quit answer ends the run as closing the window does";
}

}  // namespace
