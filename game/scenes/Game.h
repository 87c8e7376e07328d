// Everything the game does once before its first scene: data, scenes, UI and sound.
#pragma once

#include "engine/app/Application.h"

#include <string>

class Game {
  public:
    // Loads the authored data and the build list and opens the boot scene; false with the
    // reason when the data cannot be used.
    static bool Start(engine::Application& app, std::string& error);
};
