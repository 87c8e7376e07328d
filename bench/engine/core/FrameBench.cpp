// Cost of one engine frame: an idle scene of many objects, and many running tweens.
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Component {
  public:
    // Does next to nothing, so the measured frame is mostly the engine's own cost of reaching each
    // object.
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameIdleScene(benchmark::State& state) {
    // Clears what an earlier benchmark left behind; the Reset at the end does the same for the
    // next one.
    engine::Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("Object")->AddComponent<Idle>();
    }
    for (auto _ : state)
        engine::Engine::Frame(1.0 / 60);
    // Counts one item per object and frame, so 200 frames of 1000 objects are 200,000 items and
    // the report gives a rate per object.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameIdleScene)->Arg(1000);

void BM_FrameRunningTweens(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Tweened");
        // One pass of 2 s would be over after 120 frames of 1/60 s, and later iterations would
        // time finished tweens. Looping back and forth keeps them running.
        engine::Engine::Tweens()
            .MoveLocal(go->transform(), {100, 50, 0}, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state)
        engine::Engine::Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameRunningTweens)->Arg(1000);

}  // namespace
