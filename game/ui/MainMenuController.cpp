// The simulation and portal actions of the main menu.
#include "game/ui/MainMenuController.h"

#include "engine/core/Log.h"
#include "game/framework/ScenesManager.h"
#include "game/services/CustomTabs.h"
#include "game/ui/PopupController.h"

void MainMenuController::OnEnable() {
    PopupController::ListenToAnswers(*this);
}

void MainMenuController::OnDisable() {
    PopupController::StopListening(*this);
}

void MainMenuController::LoadSimulation() {
    auto* scenes = BrevaneUtils::System::ScenesManager::Instance();
    if (!scenes) {
        engine::Log::Warning("No scene manager to open the simulation");
        return;
    }
    scenes->SceneLoaderAsync(SIMULATION_SCENE);
}

void MainMenuController::AskToLoadSimulation() {
    PopupController* popup = PopupController::Instance();
    if (!popup) {
        LoadSimulation();
        return;
    }
    popup->DisplayConfirmationDialogBox("Leave the menu and watch simulated matches?", this,
                                        "Match Simulation", std::nullopt, "Open", "Stay");
}

bool MainMenuController::OpenGamesPortal() {
    return CustomTabs::LaunchURL(portalAddress);
}

void MainMenuController::PositiveResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    PopupController::Instance()->ToggleOffConfirmationCanvas();
    LoadSimulation();
}

void MainMenuController::NegativeResponse(engine::Object* callerObject) {
    if (callerObject != this)
        return;
    PopupController::Instance()->ToggleOffConfirmationCanvas();
}
