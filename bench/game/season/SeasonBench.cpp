// A whole season headless, played through the UI with the matches auto-simulated, as
// `--autoplay` plays it; the "x_real_time" counter is game seconds per wall second.
#include "bench/game/HeadlessClub.h"

#include "engine/core/Time.h"
#include "game/autoplay/SeasonAutoplay.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_WholeHeadlessSeason(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto club = std::make_unique<HeadlessClub>("season");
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
