// Everything the game does once before its first scene: data, scenes, UI and sound.
#pragma once

#include "engine/app/Application.h"

#include <string>

class Game {
  public:
    // Loads the authored data and the build list and opens the boot scene; false with the
    // reason when the data cannot be used.
    static bool Start(engine::Application& app, std::string& error);
    // Loads and checks every authored data file under assetFolder into the asset database;
    // false with the reason (naming the file, the entry and the field) when one cannot be used.
    static bool LoadData(const std::string& assetFolder, std::string& error);
    // After the run: why the club on disk is not the club as it was played (a failed save, or
    // a save that could not be read); empty when it is safely saved.
    static std::string UnsavedReason();
};
