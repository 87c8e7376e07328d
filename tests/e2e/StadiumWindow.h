// The game in a real window over a club whose first run was played headless on the same data
// folder, for tests that look at the match's pictures. Skips without a display.
#pragma once

#include "tests/e2e/GameSession.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/framework/ScenesManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

template <typename Param>
class StadiumWindowTest : public testing::TestWithParam<Param> {
  protected:
    // Plays the first run in a fresh folder named after `name`, then opens the window on it.
    void Open(const std::string& name) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
        folder = GameSession::FreshFolder(name);
        ASSERT_EQ(PlayFirstRun(folder), "");
        FreshEngine();
        engine::LaunchOptions options;
        options.dataDir = folder;
        options.seed = 3;
        options.logLevel = "warning";
        options.screenshotFile = (std::filesystem::path(folder) / "shot.png").string();
        options.screenshotAt = 1e9;
        shotFile = options.screenshotFile;
        auto app = std::make_unique<engine::Application>(options);
        bool initialised = app->Initialise();
        if (!initialised && app->failure() == engine::Application::StartFailure::Screenshot)
            GTEST_SKIP() << "no window could be opened";
        ASSERT_TRUE(initialised);
        std::string error;
        ASSERT_TRUE(Game::Start(*app, error)) << error;
        game = std::make_unique<GameSession>(std::move(app));
    }
    // From the menu the first run left, into the match stadium.
    void LoadStadium() {
        game->driver->RunSeconds(1);
        BrevaneUtils::System::ScenesManager::Instance()->SceneLoader(
            BrevaneUtils::System::ScenesManager::STADIUM_SCENE);
    }
    void TearDown() override {
        game.reset();
        FreshEngine();
    }
    static void FreshEngine() {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
    static std::string PlayFirstRun(const std::string& folder) {
        GameSession session(folder, 3);
        if (!session.started)
            return "the game did not start";
        FirstRunAutoplay firstRun(*session.driver, [](const std::string&) {});
        return firstRun.Play() ? "" : firstRun.Failure();
    }

    std::string folder;
    std::string shotFile;
    std::unique_ptr<GameSession> game;
};

}  // namespace e2e
