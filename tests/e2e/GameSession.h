// One start of the real game, headless, on a given data folder: boot, scenes and UI as a player
// gets them, driven through the UI driver.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/Game.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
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
    // A session over a game already started, such as one in a window.
    explicit GameSession(std::unique_ptr<engine::Application> running)
        : app(std::move(running)), started(true) {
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

    // The first test process's id, handed down through the environment, so that a death test's
    // re-run child finds its parent's folder.
    static std::string RunKey() {
        if (const char* inherited = std::getenv(RUN_KEY_VARIABLE); inherited && *inherited)
            return inherited;
        const std::string key = std::to_string(getpid());
        setenv(RUN_KEY_VARIABLE, key.c_str(), 1);
        return key;
    }
    static constexpr const char* RUN_KEY_VARIABLE = "CREASE_E2E_RUN";

    static std::string FreshFolder(const std::string& name) {
        // Keyed by the test program's path and the process, so suites of several build trees
        // or parallel runs of one never share a folder.
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error).string();
        auto folder = std::filesystem::temp_directory_path() /
                      ("crease-e2e-" + std::to_string(std::hash<std::string>{}(program)) + "-" +
                       RunKey() + "-" + name);
        std::filesystem::remove_all(folder);
        return folder.string();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::test::UiDriver> driver;
    bool started = false;
    bool quit = false;
};

}  // namespace e2e
