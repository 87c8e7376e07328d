// Real menu screens in a real window on the machine's GL driver: a new player's nation choice
// and a club's home hub. What a frame costs when nothing changed, when one card moves, when the
// money in the top bar ticks, and when it is all drawn again (as every frame was before frames
// were compared). Needs a display (run it under xvfb-run); without one the benchmarks say so
// and do nothing.
#include "bench/game/HeadlessClub.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/Game.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

enum class Screen { NationChoice, Hub };

class MenuWindow {
  public:
    explicit MenuWindow(Screen shown) : screen(shown) {
        if (!std::getenv("DISPLAY"))
            return;
        const std::string name = shown == Screen::Hub ? "menu-hub" : "menu";
        folder = std::filesystem::temp_directory_path() / ("crease-bench-" + name);
        if (shown == Screen::Hub) {
            // The club is made headless, then opened in the window as a returning player's.
            HeadlessClub club(name);
            if (!club.ready)
                return;
        } else {
            std::filesystem::remove_all(folder);
        }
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
        if (engine::GameObject* close = driver.Find("NoThanksButton");
            close && driver.IsVisible(*close))
            driver.Click("NoThanksButton");
        for (int frame = 0; frame < 60; ++frame)
            app->Step();
        card = shown == Screen::Hub
                   ? driver.Find(MenuSceneNames::PLAY_BUTTON)
                   : driver.Find(std::string(TeamSelectionScreenNames::CARD_PREFIX) + "India");
        money = driver.Get<engine::Text>(MenuSceneNames::MONEY_TEXT);
        ready = InMenu() && card && money;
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

    Screen screen;
    std::unique_ptr<engine::Application> app;
    engine::GameObject* card = nullptr;
    engine::Text* money = nullptr;
    bool ready = false;

  private:
    std::filesystem::path folder;
};

// One window at a time: the engine is one per process. Kept to the end of the run.
MenuWindow& Window(Screen screen) {
    static MenuWindow* window = nullptr;
    if (!window || window->screen != screen) {
        delete window;
        window = new MenuWindow(screen);
    }
    return *window;
}

template <typename Change>
void RunFrames(benchmark::State& state, Screen screen, Change change) {
    MenuWindow& window = Window(screen);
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

void Unchanged(MenuWindow&) {}

// The card (or the hub's play button) nudged to and fro, as a tween moves it.
auto Nudge() {
    return [right = false](MenuWindow& window) mutable {
        engine::Transform* t = window.card->transform();
        engine::Vec3 p = t->localPosition();
        right = !right;
        t->SetLocalPosition({p.x + (right ? 3.0f : -3.0f), p.y, p.z});
    };
}

// A new amount in the top bar every frame, as running campaigns pay.
auto MoneyTicks() {
    return [amount = 0](MenuWindow& window) mutable {
        window.money->text = "$" + std::to_string(148 + ++amount % 100) + ".67";
    };
}

void DrawnWhole(MenuWindow& window) {
    window.app->renderer().Invalidate();
}

void BM_MenuFrameUnchanged(benchmark::State& state) {
    RunFrames(state, Screen::NationChoice, Unchanged);
}

void BM_MenuFrameOneCardMoves(benchmark::State& state) {
    RunFrames(state, Screen::NationChoice, Nudge());
}

void BM_MenuFrameDrawnWhole(benchmark::State& state) {
    RunFrames(state, Screen::NationChoice, DrawnWhole);
}

void BM_HubFrameUnchanged(benchmark::State& state) {
    RunFrames(state, Screen::Hub, Unchanged);
}

void BM_HubFrameMoneyTicks(benchmark::State& state) {
    RunFrames(state, Screen::Hub, MoneyTicks());
}

void BM_HubFramePlayButtonMoves(benchmark::State& state) {
    RunFrames(state, Screen::Hub, Nudge());
}

void BM_HubFrameDrawnWhole(benchmark::State& state) {
    RunFrames(state, Screen::Hub, DrawnWhole);
}

BENCHMARK(BM_MenuFrameUnchanged)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameOneCardMoves)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameDrawnWhole)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFrameUnchanged)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFrameMoneyTicks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFramePlayButtonMoves)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFrameDrawnWhole)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
