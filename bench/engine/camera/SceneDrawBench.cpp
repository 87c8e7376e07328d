// What the scene renderer spends on a frame of a ground-sized scene on the null renderer, with a
// moving object's trail and without: the trail's share of the frame's work on the CPU.
#include "engine/camera/CameraRig.h"
#include "engine/camera/SceneRenderer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/null/NullRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vec3;

// About as many shapes as the stadium draws.
constexpr int SHAPES = 400;
constexpr double FRAME = 1.0 / 60;

engine::Transform* BuildScene(bool withTrail) {
    engine::Engine::Reset();
    auto box = std::make_shared<const engine::MeshData>(engine::MeshFactory::Box({1, 1, 1}));
    for (int i = 0; i < SHAPES; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Shape");
        const float a = static_cast<float>(i) * 0.7f;
        go->transform()->SetPosition({std::cos(a) * 60, 1, std::sin(a) * 60});
        go->AddComponent<engine::MeshRenderer>()->mesh = box;
    }
    engine::GameObject::Create("Rig")->AddComponent<engine::CameraRig>();
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    mover->AddComponent<engine::MeshRenderer>()->mesh = box;
    if (withTrail)
        mover->AddComponent<engine::TrailRenderer>()->time = 0.45f;
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 14, -30});
    eye->AddComponent<engine::VirtualCamera>()->follow = mover->transform();
    engine::Engine::Frame(FRAME);
    return mover->transform();
}

// Argument 1 gives the moving object a trail, 0 leaves it without.
void BM_SceneDrawMovingObject(benchmark::State& state) {
    engine::Transform* mover = BuildScene(state.range(0) == 1);
    engine::NullRenderer renderer;
    engine::SceneRenderer scene;
    float t = 0;
    for (auto _ : state) {
        t += static_cast<float>(FRAME);
        mover->SetPosition({std::sin(t) * 30, 5 + std::sin(t * 3) * 4, t * 20 - 20});
        engine::Engine::Frame(FRAME);
        renderer.BeginFrame(540, 960, {0, 0, 540, 960}, {});
        benchmark::DoNotOptimize(scene.Draw(renderer, 0.5625f));
        renderer.EndFrame();
        if (t > 4)
            t = 0;
    }
    state.counters["ribbonTriangles"] = renderer.Stats().ribbonTriangles;
    scene.Release(renderer);
    engine::Engine::Reset();
}
BENCHMARK(BM_SceneDrawMovingObject)
    ->ArgName("trail")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
