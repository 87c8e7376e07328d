// What painting the ground's pictures costs at the match's start (each once for the run): the
// advertising boards with the sponsor's name, the sky, the pitch and the floodlights' lamps.
#include "engine/text/Font.h"
#include "game/scenes/BoardArt.h"
#include "game/scenes/GroundArt.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

void BM_BoardsPaint(benchmark::State& state) {
    const auto font = engine::Font::Load(std::string(CREASE_FONT_DIR) + "/DejaVuSans-Bold.ttf");
    const BoardDesign design{.logo = SponsorLogo{},
                             .sponsorName = "Summit Peak Assurance",
                             .home = Nationality::India,
                             .away = Nationality::NewZealand,
                             .colours = {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(BoardArt::Paint(design, font.get()));
    state.counters["pixels"] = BoardArt::CELL_WIDTH * BoardArt::CELL_HEIGHT * BoardArt::CELLS;
}
BENCHMARK(BM_BoardsPaint)->Unit(benchmark::kMillisecond);

void BM_GroundPaint(benchmark::State& state, const std::function<ArtCanvas()>& paint) {
    for (auto _ : state)
        benchmark::DoNotOptimize(paint());
}
BENCHMARK_CAPTURE(BM_GroundPaint, Sky, GroundArt::PaintSky)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GroundPaint, Pitch, GroundArt::PaintPitch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GroundPaint, Lamps, GroundArt::PaintLamps)->Unit(benchmark::kMillisecond);

}  // namespace
