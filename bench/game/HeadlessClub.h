// A headless game whose first run has been played through the UI, so the club stands in the
// menu: the starting point of the benchmarks that play the game as autoplay does.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/scenes/Game.h"

#include <filesystem>
#include <memory>
#include <string>

struct HeadlessClub {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::test::UiDriver> driver;
    bool ready = false;

    // The data folder of the club of that name; it keeps the club when this is gone.
    static std::filesystem::path Folder(const std::string& name) {
        return std::filesystem::temp_directory_path() / ("crease-bench-" + name);
    }

    explicit HeadlessClub(const std::string& name) {
        auto folder = Folder(name);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = 3;
        options.logLevel = "error";
        app = std::make_unique<engine::Application>(options);
        std::string failure;
        if (!app->Initialise() || !Game::Start(*app, failure))
            return;
        driver = std::make_unique<engine::test::UiDriver>([this](double) { app->Step(); });
        FirstRunAutoplay firstRun(*driver, [](const std::string&) {});
        ready = firstRun.Play();
    }
    ~HeadlessClub() {
        driver.reset();
        app.reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
    HeadlessClub(const HeadlessClub&) = delete;
    HeadlessClub& operator=(const HeadlessClub&) = delete;
};
