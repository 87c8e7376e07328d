// The game played with the keyboard and a controller, through the platform's own events: the
// quit question on the hub (with the first run's lesson still pointing at the businesses), the
// settings, fullscreen and the match's pause. A controller arrives as the keys its translator
// makes of its buttons.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlControllerTranslator.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/match/BallDataManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/PlayerAvailableRosterCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using e2e::GameSession;
using engine::Key;

// The cast holds because GameSession's folder constructor launches the application headless.
// Shift, when asked for, goes down before the key and up after it. The run at the end gives the
// game time to act, so the caller can check the screen straight away.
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

// One row of the hub's table: the keys are pressed in turn, then the two names are checked. A null
// name means no check.
struct KeyStep {
    const char* what;
    std::vector<Key> keys;
    // Visible after the keys, and not visible.
    const char* shown;
    const char* hidden;
};

// A single session goes from the hub to a paused match, so each part starts from the state the one
// before it left. A failed ASSERT ends the test where later steps would have nothing to act on.
TEST(KeyboardPlayTest, TheHubsQuestionAndTheMatchsPauseAnswerTheKeys) {
    GameSession game(GameSession::FreshFolder("keyboard"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play());
    ASSERT_TRUE(game.driver->IsVisible("HUBScreen"));

    // The order of the rows matters: Escape opens the question when it is closed and declines it
    // when it is open, so a row added or removed can turn the meaning of those after it.
    const KeyStep steps[] = {
        {"Escape on the hub asks to quit", {Key::Escape}, "ConfirmationBox", nullptr},
        {"Escape again declines", {Key::Escape}, "HUBScreen", "ConfirmationBox"},
        {"Tab and Escape: the question again", {Key::Tab, Key::Escape}, "ConfirmationBox", nullptr},
        {"Tab stays inside the question, Escape still declines",
         {Key::Tab, Key::Tab, Key::Tab, Key::Escape},
         "HUBScreen",
         "ConfirmationBox"},
    };
    // The checks run after the last key of a row, so what shows between its keys is not tested.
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

    // The callback plays nothing: it sets a failure and returns false, which leaves the match to
    // be driven by hand below. Play's own result is therefore not checked, and ContinueLineup
    // shows whether the stadium was reached.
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
    // An ASSERT, since the pointer is dereferenced from here on.
    ASSERT_NE(bdm, nullptr);
    Press(game, Key::Escape);
    EXPECT_TRUE(bdm->IsPaused()) << "Escape pauses the match";
    EXPECT_TRUE(game.driver->IsVisible(StadiumSceneNames::PAUSE_PANEL));
    Press(game, Key::Enter);
    EXPECT_FALSE(bdm->IsPaused()) << "Enter answers the pause panel's RESUME";
    // The first Escape pauses and the second resumes, so the pair must end unpaused.
    Press(game, Key::Escape);
    Press(game, Key::Escape);
    EXPECT_FALSE(bdm->IsPaused()) << "a second Escape resumes";
    // The flag alone would not show that the game moves again, so the clock's scale is checked
    // too.
    EXPECT_GT(engine::Time::timeScale(), 0);

    // AUTO says its state in words, one at a time.
    const auto autoWords = [&game] {
        std::vector<std::string> shown;
        engine::GameObject* toggle = game.driver->Find(StadiumSceneNames::AUTO_TOGGLE);
        for (const engine::Text* label : toggle->GetComponentsInChildren<engine::Text>())
            shown.push_back(label->text);
        return shown;
    };
    // Comparing the whole list, not looking for one entry, makes a second label beside the right
    // one fail the test.
    EXPECT_EQ(autoWords(), std::vector<std::string>{"AUTO OFF"});
    ASSERT_TRUE(game.driver->Click(StadiumSceneNames::AUTO_TOGGLE));
    EXPECT_EQ(autoWords(), std::vector<std::string>{"AUTO ON"});
}

using Input = std::function<std::vector<engine::InputEvent>(GameSession&)>;

// An Input is run when its turn comes, not when it is built, and is handed the session then. Keys
// needs nothing from it: Tab and Escape give Tab down, Tab up, Escape down, Escape up. The list is
// captured by value because the function outlives this call.
Input Keys(std::vector<Key> keys) {
    return [keys](GameSession&) {
        std::vector<engine::InputEvent> events;
        for (Key key : keys) {
            events.push_back(engine::InputEvent::KeyDown(key));
            events.push_back(engine::InputEvent::KeyUp(key));
        }
        return events;
    };
}

// Alt has to stay down while Enter is pressed, which Keys cannot express, as it releases each key
// before the next goes down.
Input AltEnter() {
    return [](GameSession&) {
        return std::vector<engine::InputEvent>{
            engine::InputEvent::KeyDown(Key::Alt), engine::InputEvent::KeyDown(Key::Enter),
            engine::InputEvent::KeyUp(Key::Enter), engine::InputEvent::KeyUp(Key::Alt)};
    };
}

// A press and release of a controller button, as the window's translator hands it on.
Input Pad(SDL_GameControllerButton button) {
    return [button](GameSession&) {
        // Press and release go through the same translator, and a new one is made for each run, so
        // no button state carries over between inputs.
        engine::SdlControllerTranslator translator;
        std::vector<engine::InputEvent> events;
        // The event starts zeroed. Only the button, type and state are filled in, and the same
        // event is reused for the release.
        SDL_ControllerButtonEvent event{};
        event.button = static_cast<Uint8>(button);
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.state = SDL_PRESSED;
        translator.OnButton(event, events);
        event.type = SDL_CONTROLLERBUTTONUP;
        event.state = SDL_RELEASED;
        translator.OnButton(event, events);
        return events;
    };
}

// As many Tabs as take the focus from where it is to the named control.
Input TabTo(std::string name) {
    // The focus is read when the input runs. A table of cases is built before its first case
    // plays, so a count taken at that point would be out of date.
    return [name](GameSession&) {
        engine::KeyboardFocus& focus = engine::UiSystem::Instance().Focus();
        const std::vector<engine::Selectable*> reachable = focus.Reachable();
        const auto named = [&name](engine::Selectable* s) {
            return s->gameObject()->name() == name;
        };
        const auto target = std::find_if(reachable.begin(), reachable.end(), named);
        // This is an EXPECT because a fatal assertion cannot be used in a function that returns a
        // value. With no match the target index equals n, Tabs may still be sent, and the failure
        // is already recorded.
        EXPECT_NE(target, reachable.end()) << name << " cannot be reached";
        const auto from = std::find(reachable.begin(), reachable.end(), focus.Focused());
        const long n = static_cast<long>(reachable.size());
        const long to = target - reachable.begin();
        // With no focus the first Tab lands on index 0, so index 2 takes three Tabs. Otherwise the
        // distance wraps: of 5 controls, from 3 to 1 gives (-2 % 5 + 5) % 5 = 3 Tabs, by way of 4
        // and 0. A control that already has the focus takes none. An empty list goes the first
        // way, so there is no division by zero.
        const long tabs =
            from == reachable.end() ? to + 1 : ((to - (from - reachable.begin())) % n + n) % n;
        std::vector<engine::InputEvent> events;
        for (long i = 0; i < tabs; ++i) {
            events.push_back(engine::InputEvent::KeyDown(Key::Tab));
            events.push_back(engine::InputEvent::KeyUp(Key::Tab));
        }
        return events;
    };
}

// Running the result acts on the game: the first part's events are injected here, and only the
// second part's are returned for the caller to inject.
Input Then(Input first, Input second) {
    return [first, second](GameSession& game) {
        std::vector<engine::InputEvent> events = first(game);
        // The second part looks at the focus the first one left.
        auto& platform = static_cast<engine::HeadlessPlatform&>(game.app->platform());
        for (const engine::InputEvent& event : events)
            platform.Inject(event);
        // The game must step before the second part is asked for, or a TabTo there would count
        // from the old focus.
        game.driver->RunSeconds(0.1);
        return second(game);
    };
}

// One row of the table below. Names left null are not checked.
struct PressCase {
    const char* what;
    Input input;
    // Visible after the presses, and not visible.
    const char* shown;
    const char* hidden;
    // Unset means the mode is not checked, while false requires the window to be back.
    std::optional<bool> fullscreen = std::nullopt;
    // A label and what it then says.
    const char* label = nullptr;
    // Read only when a label is given, so the two are set together.
    const char* says = nullptr;
};

// All the cases share one session, and each begins on the screen and in the window mode left by
// the one before.
TEST(KeyboardPlayTest, KeysAndControllerButtonsReachTheirScreens) {
    GameSession game(GameSession::FreshFolder("keyboard-table"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play());
    // The hub's lesson keeps every other button out of reach until the businesses are done.
    BusinessAutoplay business(*game.driver, [](const std::string&) {});
    ASSERT_GT(business.Play(), 0);
    // Playing the businesses leaves the hub, and the first case expects to start on it.
    ASSERT_TRUE(game.driver->Click("NavigationBar/Tab0"));
    game.driver->RunSeconds(0.6);
    ASSERT_TRUE(game.driver->IsVisible("HUBScreen"));

    // The rows depend on their order. The first four leave the game windowed, so the settings
    // switch turns fullscreen on and its label to ON, and the F11 after it brings both back.
    // Moving a row changes what its neighbours should expect.
    const PressCase cases[] = {
        {"F11 goes fullscreen", Keys({Key::F11}), "HUBScreen", nullptr, true},
        {"F11 again comes back to the window", Keys({Key::F11}), "HUBScreen", nullptr, false},
        {"Alt+Enter goes fullscreen", AltEnter(), "HUBScreen", "ConfirmationBox", true},
        {"Alt+Enter comes back", AltEnter(), "HUBScreen", "ConfirmationBox", false},
        {"B on the hub asks to quit", Pad(SDL_CONTROLLER_BUTTON_B), "ConfirmationBox", nullptr},
        {"B declines", Pad(SDL_CONTROLLER_BUTTON_B), "HUBScreen", "ConfirmationBox"},
        {"Tab to the settings and Enter", Then(TabTo("SettingsButton"), Keys({Key::Enter})),
         "SettingsPanel", nullptr},
        {"the settings' fullscreen switch by A",
         Then(TabTo("FullscreenToggle"), Pad(SDL_CONTROLLER_BUTTON_A)), "SettingsPanel", nullptr,
         true, "FullscreenToggle/Label", "ON"},
        {"F11 in the settings, and the switch follows", Keys({Key::F11}), "SettingsPanel", nullptr,
         false, "FullscreenToggle/Label", "OFF"},
        {"Escape closes the settings", Keys({Key::Escape}), "HUBScreen", "SettingsPanel"},
        {"A on the settings button opens them",
         Then(TabTo("SettingsButton"), Pad(SDL_CONTROLLER_BUTTON_A)), "SettingsPanel", nullptr},
        {"Enter answers their Done", Keys({Key::Enter}), "HUBScreen", "SettingsPanel"},
        {"Start asks to quit as B does", Pad(SDL_CONTROLLER_BUTTON_START), "ConfirmationBox",
         nullptr},
        {"Escape declines", Keys({Key::Escape}), "HUBScreen", "ConfirmationBox"},
    };
    auto& platform = static_cast<engine::HeadlessPlatform&>(game.app->platform());
    for (const PressCase& c : cases) {
        // The input runs once, before the loop's first pass. For a Then case the first half has
        // been played by that time, and this loop injects only the second.
        for (const engine::InputEvent& event : c.input(game))
            platform.Inject(event);
        game.driver->RunSeconds(0.6);
        if (c.shown) {
            EXPECT_TRUE(game.driver->IsVisible(c.shown)) << c.what;
        }
        if (c.hidden) {
            EXPECT_FALSE(game.driver->IsVisible(c.hidden)) << c.what;
        }
        if (c.fullscreen) {
            EXPECT_EQ(platform.IsFullscreen(), *c.fullscreen) << c.what;
        }
        if (c.label) {
            EXPECT_EQ(game.driver->ReadText(c.label), c.says) << c.what;
        }
    }
}

// A new player at the keyboard reads the coach's first lines with Enter or Space, as a tap does.
TEST(KeyboardPlayTest, TheCoachsLinesReadWithEnterAndSpace) {
    // No autoplay runs here, since the coach's lines must still be unread.
    GameSession game(GameSession::FreshFolder("keyboard-coach"), 4);
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.driver->RunUntil(
        [&game] { return game.driver->IsVisible(TutorialOverlayNames::CARD); }, 20));
    // The line is read only after a further second, so the text compared against is the one the
    // card has settled on.
    game.driver->RunSeconds(1);
    // The list starts with the line on show before any key, so Enter is compared with that one and
    // Space with the line Enter brought.
    std::vector<std::string> lines = {game.driver->ReadText(TutorialOverlayNames::TEXT)};
    for (Key key : {Key::Enter, Key::Space}) {
        Press(game, key);
        lines.push_back(game.driver->ReadText(TutorialOverlayNames::TEXT));
        EXPECT_NE(lines.back(), lines[lines.size() - 2]) << "a key read the line";
    }
}

// This has a session of its own because accepting the question asks the whole engine to stop,
// which would spoil any steps after it.
TEST(KeyboardPlayTest, EnterOnTheQuitQuestionQuits) {
    GameSession game(GameSession::FreshFolder("keyboard-quit"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play());
    Press(game, Key::Escape);
    ASSERT_TRUE(game.driver->IsVisible("ConfirmationBox"));
    // Checked before Enter, so that a request already standing cannot pass for the answer's
    // effect.
    EXPECT_FALSE(engine::Engine::QuitRequested());
    Press(game, Key::Enter);
    EXPECT_TRUE(engine::Engine::QuitRequested())
        << "the Quit answer ends the run as closing the window does";
}

// The buy button of the card with the focus, or none.
const PlayerAvailableRosterCard* FocusedCard() {
    engine::Selectable* focused = engine::UiSystem::Instance().Focus().Focused();
    // The focus is on a button inside the card, so the search climbs through the parents until one
    // carries the card component. Without a focus the loop does not start and the result is null.
    for (engine::GameObject* o = focused ? focused->gameObject() : nullptr; o; o = o->parent()) {
        if (auto* card = o->GetComponent<PlayerAvailableRosterCard>())
            return card;
    }
    return nullptr;
}

// Buying at the keyboard takes the bought card away and sorts the column again: the keys that
// come next must not land on another player's buy button.
TEST(KeyboardPlayTest, AKeyAfterAPurchaseNeverBuysAnotherPlayer) {
    // Each round buys one player, answering the question in a different way, then keeps pressing
    // and checks that the squad does not grow again.
    GameSession game(GameSession::FreshFolder("keyboard-auction"), 4);
    ASSERT_TRUE(game.started);
    FirstRunAutoplay firstRun(*game.driver, [](const std::string&) {});
    // Past the coach's lines, when a buy button takes a press.
    const auto buyReachable = [] {
        const auto reachable = engine::UiSystem::Instance().Focus().Reachable();
        return std::any_of(reachable.begin(), reachable.end(), [](engine::Selectable* s) {
            return s->gameObject()->name() == AuctionScreenBuilder::BUY_BUTTON;
        });
    };
    // Play stops as soon as a buy button can take the focus, which leaves the purchases to the
    // keys below.
    ASSERT_TRUE(firstRun.PlayUntil(buyReachable));
    auto& platform = static_cast<engine::HeadlessPlatform&>(game.app->platform());
    const auto press = [&](Input input) {
        for (const engine::InputEvent& event : input(game))
            platform.Inject(event);
        game.driver->RunSeconds(0.6);
    };
    Team* team = OverseerManager::UserOverseer()->assignedTeam;
    const struct {
        const char* what;
        Input answer;
    } answers[] = {
        {"Enter answers the question", Keys({Key::Enter})},
        {"Tab to SELECT, then Enter", Then(TabTo("PositiveButton"), Keys({Key::Enter}))},
        {"A answers it", Pad(SDL_CONTROLLER_BUTTON_A)},
    };
    for (const auto& a : answers) {
        // Counted afresh each round, as the round before added a player.
        const size_t before = team->playingXI.size();
        // The cards' buy buttons share one name, and TabTo goes to the first of them in the focus
        // order.
        press(TabTo(AuctionScreenBuilder::BUY_BUTTON));
        const PlayerAvailableRosterCard* card = FocusedCard();
        ASSERT_NE(card, nullptr) << a.what << ": Tab reaches a buy button";
        // Kept before the purchase, because the card goes away with it and must not be read
        // afterwards.
        Player* chosen = card->playerReference;
        press(Keys({Key::Enter}));
        ASSERT_TRUE(game.driver->IsVisible("ConfirmationBox")) << a.what << ": Enter asks to buy";
        press(a.answer);
        // An ASSERT, so that back() below is read only when the list has grown by one.
        ASSERT_EQ(team->playingXI.size(), before + 1) << a.what;
        EXPECT_EQ(team->playingXI.back(), chosen) << a.what;
        // Several presses in a row, by key and by button, since one could open a question and the
        // next accept it.
        for (const Input& again : {Keys({Key::Enter}), Keys({Key::Space}),
                                   Pad(SDL_CONTROLLER_BUTTON_A), Keys({Key::Enter})}) {
            press(again);
            EXPECT_FALSE(game.driver->IsVisible("ConfirmationBox"))
                << a.what << ": a press after the purchase asked to buy someone else";
            EXPECT_EQ(team->playingXI.size(), before + 1) << a.what;
            // A question opened by mistake is declined, so the next press is judged on its own and
            // does not answer it.
            if (game.driver->IsVisible("ConfirmationBox"))
                press(Keys({Key::Escape}));
        }
    }
}

}  // namespace
