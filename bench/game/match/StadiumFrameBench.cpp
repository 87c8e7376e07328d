// The match in a real window on the machine's GL driver, at the default window size: a drawn
// frame of an auto-simulated innings, the intro's fly-around included, with the struck ball's trail
// and without it. The club's first run is
// played headless first, so the window opens on a club ready to play. Needs a display (run it
// under xvfb-run); without one the benchmark says so and does nothing.
#include "bench/game/HeadlessClub.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/Game.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using BrevaneUtils::System::ScenesManager;

class StadiumWindow {
  public:
    StadiumWindow() {
        if (!std::getenv("DISPLAY")) {
            failure = "no window: DISPLAY is not set";
            return;
        }
        folder = HeadlessClub::Folder("stadium-window");
        if (!HeadlessClub("stadium-window").ready) {
            failure = "the club's first run could not be played headless";
            return;
        }
        engine::LaunchOptions options;
        options.dataDir = folder.string();
        options.seed = 3;
        options.logLevel = "error";
        app = std::make_unique<engine::Application>(options);
        std::string error;
        if (!app->Initialise() || app->IsHeadless()) {
            failure = "no window on the display";
            return;
        }
        if (!Game::Start(*app, error)) {
            failure = "the game did not start: " + error;
            return;
        }
        driver = std::make_unique<engine::test::UiDriver>([this](double) { app->Step(); });
        ready = IntoTheMatch();
    }
    ~StadiumWindow() {
        driver.reset();
        if (app)
            app->Quit();
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void SwitchOffTrails() {
        for (engine::TrailRenderer* trail :
             engine::Engine::FindObjectsOfType<engine::TrailRenderer>())
            trail->SetEnabled(false);
    }

    // One frame's work, without the sleep that holds the frame rate; the lineup window that a
    // wicket opens is answered at once, as the auto-simulation's player would.
    double Frame() {
        BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
        if (bdm && bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen())
            bdm->TeamLineupManagerRef->Continue();
        auto started = std::chrono::steady_clock::now();
        app->Step();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        return spent.count() - app->platform().LastWaitSeconds();
    }

    std::unique_ptr<engine::Application> app;
    bool ready = false;
    // The step that failed when not ready.
    std::string failure;

  private:
    static bool InScene(const char* name) {
        const engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
        return active && active->name() == name && !engine::Engine::Scenes().HasPendingLoad();
    }

    // Each step waits for what it asked for, so a load still on its way from the boot cannot
    // take the place of the stadium.
    bool IntoTheMatch() {
        if (!driver->RunUntil(
                [] { return ScenesManager::Instance() && InScene(ScenesManager::MENU_SCENE); },
                60)) {
            failure = "the menu did not come after the boot";
            return false;
        }
        ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
        if (!driver->RunUntil([] { return InScene(ScenesManager::STADIUM_SCENE); }, 60)) {
            failure = "the stadium did not load";
            return false;
        }
        if (!driver->RunUntil(
                [this] { return driver->IsVisible(StadiumSceneNames::LINEUP_CONTINUE); }, 60)) {
            failure = "the lineup's continue button did not show";
            return false;
        }
        if (!driver->Click(StadiumSceneNames::LINEUP_CONTINUE) ||
            !driver->Click(StadiumSceneNames::AUTO_TOGGLE)) {
            failure = "the match could not be put on auto-simulation";
            return false;
        }
        return true;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::test::UiDriver> driver;
};

// Argument 1 draws the trails, 0 leaves them out.
void BM_StadiumFrameDrawn(benchmark::State& state) {
    StadiumWindow window;
    if (!window.ready) {
        state.SkipWithError(window.failure.c_str());
        return;
    }
    if (state.range(0) == 0)
        window.SwitchOffTrails();
    int drawn = 0;
    for (auto _ : state) {
        state.SetIterationTime(window.Frame());
        drawn += window.app->renderer().Stats().unchanged ? 0 : 1;
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["meshes"] = window.app->renderer().Stats().meshes;
}
BENCHMARK(BM_StadiumFrameDrawn)
    ->ArgName("trails")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
