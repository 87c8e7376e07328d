// A real menu screen (a new player's nation choice) in a real window on the machine's GL
// driver: what a frame costs when nothing changed, when one card moves, and when it is all
// drawn again (as every frame was before frames were compared). Needs a display (run it under
// xvfb-run); without one the benchmarks say so and do nothing.
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/Game.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class MenuWindow {
  public:
    MenuWindow() {
        if (!std::getenv("DISPLAY"))
            return;
        folder = std::filesystem::temp_directory_path() / "crease-bench-menu";
        std::filesystem::remove_all(folder);
        engine::LaunchOptions options;
        options.dataDir = folder.string();
        options.logLevel = "warning";
        app = std::make_unique<engine::Application>(options);
        std::string error;
        if (!app->Initialise() || app->IsHeadless() || !Game::Start(*app, error))
            return;
        // Into the menu, and past the curtain and the screen's entrance.
        for (int frame = 0; frame < 2000 && !InMenu(); ++frame)
            app->Step();
        for (int frame = 0; frame < 300; ++frame)
            app->Step();
        engine::test::UiDriver driver([this](double) { app->Step(); });
        card = driver.Find(std::string(TeamSelectionScreenNames::CARD_PREFIX) + "India");
        ready = InMenu() && card;
    }
    ~MenuWindow() {
        if (app)
            app->Quit();
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // One frame's work, without the sleep that holds the frame rate.
    double Frame() {
        auto started = std::chrono::steady_clock::now();
        app->Step();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        return spent.count() - app->platform().LastWaitSeconds();
    }

    static bool InMenu() {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        return scene && scene->name() == "Menu";
    }

    std::unique_ptr<engine::Application> app;
    engine::GameObject* card = nullptr;
    bool ready = false;

  private:
    std::filesystem::path folder;
};

MenuWindow& Window() {
    static MenuWindow* window = new MenuWindow();
    return *window;
}

template <typename Change>
void RunFrames(benchmark::State& state, Change change) {
    MenuWindow& window = Window();
    if (!window.ready) {
        state.SkipWithError("no window on a display");
        return;
    }
    int drawn = 0;
    for (auto _ : state) {
        change(window);
        state.SetIterationTime(window.Frame());
        drawn += window.app->renderer().Stats().unchanged ? 0 : 1;
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}

void BM_MenuFrameUnchanged(benchmark::State& state) {
    RunFrames(state, [](MenuWindow&) {});
}

// A card nudged to and fro, as a tween moves it.
void BM_MenuFrameOneCardMoves(benchmark::State& state) {
    bool right = false;
    RunFrames(state, [&right](MenuWindow& window) {
        engine::Transform* t = window.card->transform();
        engine::Vec3 p = t->localPosition();
        right = !right;
        t->SetLocalPosition({p.x + (right ? 3.0f : -3.0f), p.y, p.z});
    });
}

void BM_MenuFrameDrawnWhole(benchmark::State& state) {
    RunFrames(state, [](MenuWindow& window) { window.app->renderer().Invalidate(); });
}

BENCHMARK(BM_MenuFrameUnchanged)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameOneCardMoves)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameDrawnWhole)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
