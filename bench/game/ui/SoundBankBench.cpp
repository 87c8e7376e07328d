// Start-up cost of making every game sound; the budget is well under 100 ms in Release.
#include "game/ui/SoundBank.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SoundBankBuild(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundBank::Build());
    }
}
BENCHMARK(BM_SoundBankBuild)->Unit(benchmark::kMillisecond);

}  // namespace
