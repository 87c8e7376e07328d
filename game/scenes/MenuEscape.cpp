/*
 * Listens for unhandled Escape from Awake until OnDestroy and decides at each press whether to
 * leave it alone, press the home tab or ask about quitting.
 */
#include "game/scenes/MenuEscape.h"

#include "engine/core/Engine.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/MenuNavigationBuilder.h"
#include "game/ui/PopupController.h"

namespace {

constexpr int HOME_TAB = 0;

}  // namespace

void MenuEscape::Awake() {
    engine::UiSystem::Instance().Focus().unhandledEscape.Add(this, [this] { OnEscape(); });
}

void MenuEscape::OnDestroy() {
    engine::UiSystem::Instance().Focus().unhandledEscape.Remove(this);
}

void MenuEscape::OnEscape() {
    PopupController* popup = PopupController::Instance();
    if (popup && (popup->IsDialogShowing() || popup->IsConfirmationShowing()))
        return;
    // First-run screens show no bar, so there, as on the hub, this is false and the press goes on
    // to the quit question.
    const bool onScreen =
        navigationBar && navigationBar->activeInHierarchy() && hub && !hub->activeInHierarchy();
    if (onScreen) {
        MenuNavigationBuilder::PressTab(HOME_TAB);
        return;
    }
    // With no popup to ask through, the game quits at once.
    if (!popup) {
        engine::Engine::RequestQuit();
        return;
    }
    popup->Ask(*this,
               {.content = "Leave Crease & Coin? Your club is saved.",
                .header = "Quit",
                .yes = "Quit",
                .no = "Stay"},
               [] { engine::Engine::RequestQuit(); });
}
