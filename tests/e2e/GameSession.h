// One start of the real game, headless, on a given data folder: boot, scenes and UI as a player
// gets them, driven through the UI driver.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/Game.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace e2e {

class GameSession {
  public:
    explicit GameSession(const std::string& dataDir, unsigned long long seed = 7) {
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.seed = seed;
        options.logLevel = "warning";
        app = std::make_unique<engine::Application>(options);
        std::string error;
        started = app->Initialise() && Game::Start(*app, error);
        driver = std::make_unique<engine::test::UiDriver>([this](double) { app->Step(); });
    }
    // Quits as the player's quit does (saving), and lets the next session start afresh.
    ~GameSession() {
        if (!quit)
            app->Quit();
        driver.reset();
        app.reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
    void Quit() {
        app->Quit();
        quit = true;
    }

    static std::string FreshFolder(const std::string& name) {
        // The process id keeps suites running at once out of each other's data folders.
        auto folder = std::filesystem::temp_directory_path() /
                      ("crease-e2e-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        return folder.string();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::test::UiDriver> driver;
    bool started = false;
    bool quit = false;
};

}  // namespace e2e
