// The main menu's two extra actions: the developer match simulation (asked first, since it
// leaves the menu) and the web games portal.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

class MainMenuController : public engine::Component {
  public:
    static constexpr const char* SIMULATION_SCENE = "Simulation";

    engine::Ref<engine::Button> playButton;
    // A setting (data/settings.json).
    std::string portalAddress;

    void LoadSimulation();
    // Asks through the popup service before leaving the menu for the simulation.
    void AskToLoadSimulation();
    // The portal button: the portal in the device's browser; false when it could not be opened.
    bool OpenGamesPortal();
};
