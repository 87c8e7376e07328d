// A new player with a game controller and no mouse, in a real window: SDL's virtual joystick is
// plugged in while the game runs, and its D-pad, A and stick alone choose the nation, sign the
// sponsor, buy the XI and bat in the nets. Skips without a display.
#include "tests/e2e/GameSession.h"
#include "tests/e2e/StadiumWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/MatchTypes.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/PlayerAvailableRosterCard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

namespace {

using e2e::GameSession;
using Scenes = BrevaneUtils::System::ScenesManager;

// Plays from a fresh start to the nets with nothing but SDL's virtual joystick. Button and Stick
// set the pad's state and then run the game for a moment, so that it sees the change. Act reads
// the visible screen and takes one step, mostly through Choose, which walks the focus to a control
// with the D-pad and presses A. The test repeats Act until the tutorial scene is active, then
// leans the stick towards live shot buttons. The engine's shared state is reset before and after,
// and the pad is plugged in last because that needs the running game.
class ControllerWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
        FreshEngine();
        engine::LaunchOptions options;
        options.dataDir = GameSession::FreshFolder("controller-window");
        options.seed = 5;
        options.logLevel = "warning";
        options.endsByItself = true;
        // Other windowed tests on the same display take the focus, and SDL drops a pad's
        // events while the window has none.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        auto app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Initialise());
        if (app->IsHeadless())
            GTEST_SKIP() << "no window could be opened";
        std::string error;
        ASSERT_TRUE(Game::Start(*app, error)) << error;
        game = std::make_unique<GameSession>(std::move(app));
        PlugIn();
    }
    // Runs after a skipped or failed SetUp too, hence the guards. The joystick is closed before
    // its device is detached, and both happen before the game and its application go.
    void TearDown() override {
        if (joystick)
            SDL_JoystickClose(joystick);
        if (deviceIndex >= 0)
            SDL_JoystickDetachVirtual(deviceIndex);
        game.reset();
        FreshEngine();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    // These are shared by the whole process: controls or focus left by another test would
    // otherwise turn up in Reachable.
    static void FreshEngine() {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }

    // Plugged in while the game runs: the window's platform finds it as it would a real one.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // Sized by the controller enums, so the SDL_CONTROLLER_ constants can serve directly as
        // this joystick's axis and button numbers.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        // Negative on failure, like the field's starting value, so TearDown then has nothing to
        // detach.
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Gives the game time to notice the new device before the first press.
        game->driver->RunSeconds(0.3);
    }
    void Button(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        // The button is held while frames run; set and released with none between, the press could
        // go unseen.
        game->driver->RunSeconds(0.05);
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        // The screen's answer is waited for at the faster pace (0.4 s), the press itself is not.
        e2e::FastPlay fast;
        game->driver->RunSeconds(0.1);
    }
    // Leans the left stick the way of `unit` (y down) and lets it go.
    void Stick(engine::Vec2 unit) {
        // Just under the Sint16 limit of 32767, so a unit vector fits: 0.6, -0.8 becomes 19200,
        // -25600. A longer vector could overflow the cast.
        constexpr float FULL = 32000;
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(unit.x * FULL));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(unit.y * FULL));
        game->driver->RunSeconds(0.05);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
        // Lets the game see the stick centred, so that the next lean is a new movement.
        game->driver->RunSeconds(0.05);
    }

    static engine::Rect BoundsOf(const engine::GameObject& object) {
        return engine::CanvasWalker::StateOf(object).geometry.Bounds();
    }
    // The D-pad, press by press, towards a control, as a player looking at the ring does.
    bool FocusOn(engine::Selectable& target) {
        engine::KeyboardFocus& focus = engine::UiSystem::Instance().Focus();
        // Bounded, so a focus that goes round in circles ends in false. Positions are read again
        // after every press, since a press may scroll the screen.
        for (int presses = 0; presses < 30; ++presses) {
            engine::Selectable* at = focus.Focused();
            if (at == &target)
                return true;
            // With nothing focused there is no place to steer from, so a press of Down is used to
            // bring the focus up.
            if (!at) {
                Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            const engine::Vec2 from = BoundsOf(*at->gameObject()).Center();
            const engine::Vec2 to = BoundsOf(*target.gameObject()).Center();
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            // Prefers up and down unless the way across is at least twice as long: for dx 100, a
            // dy of 60 goes vertically and a dy of 40 horizontally.
            if (std::abs(dy) > std::abs(dx) / 2)
                Button(dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
            else
                Button(dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        }
        return false;
    }
    // Searches only what the focus can reach, so a control that is drawn but out of the pad's
    // reach counts as absent.
    engine::Selectable* Reachable(const std::string& name) {
        for (engine::Selectable* s : engine::UiSystem::Instance().Focus().Reachable()) {
            if (s->gameObject()->name() == name)
                return s;
        }
        return nullptr;
    }
    bool Choose(engine::Selectable* target) {
        // Accepts null, so callers can pass on the result of a search that found nothing.
        if (!target || !FocusOn(*target))
            return false;
        Button(SDL_CONTROLLER_BUTTON_A);
        return true;
    }
    // The buy button of the cheapest player the club can buy, among those on screen.
    engine::Selectable* CheapestBuy() {
        const Overseer* user = OverseerManager::UserOverseer();
        engine::Selectable* best = nullptr;
        const Player* bestPlayer = nullptr;
        for (engine::Selectable* s : engine::UiSystem::Instance().Focus().Reachable()) {
            if (s->gameObject()->name() != AuctionScreenBuilder::BUY_BUTTON)
                continue;
            // The button itself does not know its player; the card above it does. Buttons without
            // a card or a player are passed over.
            auto* card = s->gameObject()->GetComponentInParent<PlayerAvailableRosterCard>();
            const Player* player = card ? card->playerReference : nullptr;
            if (!player || !player->playerMoney.IsValueGreater(user->money))
                continue;
            // Keeps the cheapest so far, which helps the sponsor's money stretch to eleven
            // players.
            if (!bestPlayer || bestPlayer->playerMoney.IsValueGreater(player->playerMoney)) {
                best = s;
                bestPlayer = player;
            }
        }
        return best;
    }
    // None on show that the club can pay for: down the list from its lowest buy button.
    bool LookFurtherDown() {
        engine::Selectable* lowest = nullptr;
        for (engine::Selectable* s : engine::UiSystem::Instance().Focus().Reachable()) {
            // No break here: the last match is kept, which relies on Reachable listing the buttons
            // from top to bottom.
            if (s->gameObject()->name() == AuctionScreenBuilder::BUY_BUTTON)
                lowest = s;
        }
        if (!lowest || !FocusOn(*lowest))
            return false;
        // One press beyond the last buy button, to move the list on; the next Act searches again.
        Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        return true;
    }
    static bool InScene(const char* name) {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        return scene && scene->name() == name;
    }
    static int XiSize() {
        const Overseer* user = OverseerManager::UserOverseer();
        return user && user->assignedTeam ? static_cast<int>(user->assignedTeam->playingXI.size())
                                          : 0;
    }

    // One step of the first run, read off the screen; false when nothing could be done.
    bool Act() {
        engine::test::UiDriver& d = *game->driver;
        // Hints and dialogs are answered first, because the screen they belong to may be visible
        // at the same time and would match a test below.
        if (d.IsVisible(TutorialOverlayNames::TAP_HINT) || d.IsVisible("ConfirmationBox") ||
            d.IsVisible("DialogBox")) {
            Button(SDL_CONTROLLER_BUTTON_A);
            return true;
        }
        if (d.IsVisible(AuctionScreenBuilder::AVAILABLE_LIST)) {
            // The XI size decides between leaving and buying. While it is short of eleven, each
            // call buys one player or moves down the list.
            if (XiSize() >= 11)
                return Choose(Reachable(AuctionScreenBuilder::NEXT_BUTTON));
            if (engine::Selectable* buy = CheapestBuy())
                return Choose(buy);
            return LookFurtherDown();
        }
        if (d.IsVisible(SponsorScreenNames::ACCEPT))
            return Choose(Reachable(SponsorScreenNames::ACCEPT));
        if (d.IsVisible(TeamSelectionScreenNames::CARDS))
            return Choose(Reachable(TeamSelectionScreenNames::CardName(Nationality::England)));
        return false;
    }

    std::unique_ptr<GameSession> game;
    SDL_Joystick* joystick = nullptr;
    int deviceIndex = -1;
};

TEST_F(ControllerWindowTest, TheFirstRunAndTheNetsPlayWithAControllerAlone) {
    // At most 120 steps. One that finds nothing to do lets half a second pass, as a screen may
    // still be opening.
    for (int step = 0; step < 120 && !InScene(Scenes::TUTORIAL_SCENE); ++step) {
        if (!Act()) {
            e2e::FastPlay fast;
            game->driver->RunSeconds(0.5);
        }
    }
    // Gathered before the assertion, so a failure tells which screen the run was stuck on.
    std::string shown;
    for (const std::string& text : game->driver->VisibleTexts())
        shown += text + " | ";
    ASSERT_TRUE(InScene(Scenes::TUTORIAL_SCENE))
        << "the controller did not reach the nets; XI " << XiSize() << ", showing: " << shown;
    EXPECT_EQ(XiSize(), 11);

    auto* bdm = engine::FindObjectOfType<BallDataManager>();
    ASSERT_NE(bdm, nullptr);
    int strokes = 0;
    // Waiting frames and dismissed hints use up tries as well, so the limit is far above the three
    // strokes wanted.
    for (int tries = 0; tries < 2000 && strokes < 3; ++tries) {
        if (game->driver->IsVisible(TutorialOverlayNames::TAP_HINT)) {
            Button(SDL_CONTROLLER_BUTTON_A);
            continue;
        }
        const auto& live = bdm->Shots().LiveButtons();
        // No stroke can be played yet, so a single frame is run and everything is looked at
        // afresh.
        if (!bdm->Swipable() || live.empty() || !live.front()) {
            e2e::FastPlay fast;
            game->driver->Step();
            continue;
        }
        // The mean of all the shot buttons' centres: each adds its own divided by their number.
        // Leans are measured from this point.
        engine::Vec2 centre{0, 0};
        for (Direction direction : BUTTON_ORDER)
            centre = centre + BoundsOf(*bdm->Shots().ButtonFor(direction)->gameObject()).Center() *
                                  (1.0f / std::size(BUTTON_ORDER));
        const engine::Vec2 to = BoundsOf(*live.front()->gameObject()).Center();
        const engine::Vec2 lean = to - centre;
        const float length = std::sqrt(lean.x * lean.x + lean.y * lean.y);
        // Reduced to length 1, as Stick expects: a lean of 30, -40 has length 50 and becomes 0.6,
        // -0.8. The live button must not lie exactly on the centre.
        Stick({lean.x / length, lean.y / length});
        // Swipable was true just before the lean, so false now means the stroke was taken. If it
        // is still true, nothing is counted and the loop tries again.
        if (!bdm->Swipable())
            ++strokes;
    }
    EXPECT_GE(strokes, 3) << "the stick played strokes in the nets";
}

}  // namespace
