// The window as a player leaves it: its size, place and fullscreen come back at the next start,
// and fullscreen goes and comes back through the platform. Needs a display (run under Xvfb).
#include "tests/e2e/GameSession.h"

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace e2e {
namespace {

class WindowStateTest : public testing::Test {
  protected:
    static constexpr int SETTLE_FRAMES = 120;

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
        folder = GameSession::FreshFolder("window-state");
        Fresh();
    }
    void TearDown() override {
        Fresh();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static void Fresh() {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
    // One start of the program in a window on the folder: `play` runs between the first frames
    // and the quit, as a player's session would.
    void Session(const std::function<void(engine::Application&)>& play) {
        engine::LaunchOptions options;
        options.dataDir = folder;
        options.logLevel = "warning";
        // Each session ends itself, so a display that gives no window skips the test, as the
        // other window tests do, rather than being refused as an endless unseen run.
        options.endsByItself = true;
        engine::Application app(options);
        ASSERT_TRUE(app.Initialise());
        if (app.IsHeadless())
            GTEST_SKIP() << "no window could be opened";
        Frames(app);
        play(app);
        Frames(app);
        app.Quit();
    }
    // The X server takes a few frames to carry out a change of the window.
    static bool Settles(engine::Application& app, const std::function<bool()>& done) {
        for (int i = 0; i < SETTLE_FRAMES && !done(); ++i)
            app.Step();
        return done();
    }
    static void Frames(engine::Application& app) {
        for (int i = 0; i < 5; ++i)
            app.Step();
    }

    std::string folder;
};

TEST_F(WindowStateTest, SizePlaceAndFullscreenComeBackAtTheNextStart) {
    const engine::WindowPlacement left{.x = 40, .y = 30, .width = 360, .height = 640};
    Session([&left](engine::Application& app) {
        app.platform().Place(left);
        EXPECT_TRUE(Settles(app, [&app] { return app.platform().WindowSize().width == 360; }));
    });
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WindowWidth"), 360);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WindowFullscreen", -1), 0);

    Session([](engine::Application& app) {
        const auto placement = app.platform().Placement();
        ASSERT_TRUE(placement.has_value());
        EXPECT_EQ(placement->width, 360) << "the size the last run left";
        EXPECT_EQ(placement->height, 640);
        EXPECT_FALSE(app.platform().IsFullscreen());
        app.platform().SetFullscreen(true);
        EXPECT_TRUE(Settles(app, [&app] { return app.platform().IsFullscreen(); }));
    });
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WindowFullscreen", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WindowWidth"), 360) << "fullscreen keeps the window's";

    Session([](engine::Application& app) {
        EXPECT_TRUE(app.platform().IsFullscreen()) << "the run before ended fullscreen";
        app.platform().SetFullscreen(false);
        EXPECT_TRUE(Settles(app, [&app] {
            const auto placement = app.platform().Placement();
            return placement && !placement->fullscreen && placement->width == 360;
        })) << "out of fullscreen, the window it had";
    });
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WindowFullscreen", -1), 0);
}

}  // namespace
}  // namespace e2e
