// The simulation and portal actions of the main menu.
#include "game/ui/MainMenuController.h"

#include "engine/core/Log.h"
#include "game/framework/ScenesManager.h"
#include "game/services/CustomTabs.h"
#include "game/ui/PopupController.h"

void MainMenuController::LoadSimulation() {
    auto* scenes = BrevaneUtils::System::ScenesManager::Instance();
    if (!scenes) {
        engine::Log::Warning("No scene manager to open the simulation");
        return;
    }
    scenes->SceneLoaderAsync(SIMULATION_SCENE);
}

// Without a popup service there is no one to ask, so the simulation opens at once.
void MainMenuController::AskToLoadSimulation() {
    PopupController* popup = PopupController::Instance();
    if (!popup) {
        LoadSimulation();
        return;
    }
    // Only the yes answer carries an action, and its callback uses this controller. Passing *this
    // names the controller as the one asking.
    popup->Ask(*this,
               {.content = "Leave the menu for the developer match simulation?",
                .header = "Match Simulation",
                .yes = "Open",
                .no = "Stay"},
               [this] { LoadSimulation(); });
}

bool MainMenuController::OpenGamesPortal() {
    return CustomTabs::LaunchURL(portalAddress);
}
