// What the stadium's look costs at the scene's start: building the whole ground (stands, crowd
// strips, boards, sky, floodlights).
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/StadiumDressing.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StadiumDressingBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        state.ResumeTiming();
        StadiumDressing::Build({});
    }
    size_t triangles = 0;
    for (engine::MeshRenderer* mr : engine::Engine::FindObjectsOfType<engine::MeshRenderer>())
        triangles += mr->mesh ? mr->mesh->TriangleCount() : 0;
    state.counters["triangles"] = static_cast<double>(triangles);
    engine::Engine::Reset();
}
BENCHMARK(BM_StadiumDressingBuild)->Unit(benchmark::kMillisecond);

}  // namespace
