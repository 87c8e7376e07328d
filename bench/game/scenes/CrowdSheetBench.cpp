// What painting the crowd's sprite sheet costs at the match's start (once per pair of sides for
// the run).
#include "game/scenes/CrowdSheet.h"
#include "game/scenes/StadiumDressing.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CrowdSheetPaint(benchmark::State& state) {
    const CrowdSheetDef def{.columns = StadiumDressing::CROWD_COLUMNS,
                            .rows = StadiumDressing::CROWD_ROWS,
                            .colours = {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(CrowdSheet::Paint(def));
    state.counters["pixels"] = static_cast<double>(def.columns * CrowdSheet::CELL_WIDTH * def.rows *
                                                   CrowdSheet::CELL_HEIGHT);
}
BENCHMARK(BM_CrowdSheetPaint)->Unit(benchmark::kMillisecond);

}  // namespace
