// A whole season headless, played through the UI with the matches auto-simulated, as
// `--autoplay` plays it; the "x_real_time" counter is game seconds per wall second.
#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/scenes/Game.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A headless game whose first run is played, so the club stands in the menu.
struct HeadlessClub {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::test::UiDriver> driver;
    bool ready = false;

    HeadlessClub() {
        auto folder = std::filesystem::temp_directory_path() / "crease-bench-season";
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
};

void BM_WholeHeadlessSeason(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto club = std::make_unique<HeadlessClub>();
        state.ResumeTiming();
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        SeasonAutoplay season(*club->driver, [](const std::string&) {});
        if (!club->ready || !season.Play(1)) {
            state.SkipWithError(("the season did not finish: " + season.Failure()).c_str());
            return;
        }
        gameSeconds += engine::Time::realtimeSinceStartupAsDouble() - start;
        state.PauseTiming();
        club.reset();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHeadlessSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
