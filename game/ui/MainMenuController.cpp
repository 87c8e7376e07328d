#include "game/ui/MainMenuController.h"

#include "engine/core/Log.h"
#include "game/framework/ScenesManager.h"
#include "game/services/CustomTabs.h"

void MainMenuController::LoadSimulation() {
    auto* scenes = BrevaneUtils::System::ScenesManager::Instance();
    if (!scenes) {
        engine::Log::Warning("No scene manager to open the simulation");
        return;
    }
    scenes->SceneLoaderAsync(SIMULATION_SCENE);
}

bool MainMenuController::OpenGamesPortal() {
    return CustomTabs::LaunchURL(portalAddress);
}
