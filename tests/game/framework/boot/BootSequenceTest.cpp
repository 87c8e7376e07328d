// The boot waits for both the data and the splash, then closes the curtain for a second.
#include "tests/support/FreshEngineTest.h"
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/boot/ManualScriptExecutionOrder.h"

#include <gtest/gtest.h>

using BrevaneUtils::System::ManualScriptExecutionOrder;
using BrevaneUtils::System::ScenesManager;

namespace {

float splashSeconds = 0;

void BuildBoot(engine::Scene&) {
    engine::GameObject* go = engine::GameObject::Create("Boot");
    go->AddComponent<ScenesManager>()->shouldPersist = true;
    auto* handler = go->AddComponent<AnimationHandler>();
    handler->animClipList.push_back({.name = "Splash", .length = splashSeconds});
    auto* boot = go->AddComponent<ManualScriptExecutionOrder>();
    boot->animHandler = handler;
    boot->CheckAnimationLengthOf = "Splash";
}

// Runs 1/60 s frames until "Menu" is loaded; the game time then.
float TimeOfMenuArrival() {
    engine::Engine::Scenes().SetBuildList({{"Boot", BuildBoot}, {"Menu", nullptr}});
    engine::Engine::Scenes().LoadSceneNow("Boot");
    for (int i = 0; i < 600; ++i) {
        engine::Engine::Frame(1.0 / 60);
        if (engine::Engine::Scenes().GetActiveScene()->name() == "Menu")
            return engine::Time::time();
    }
    return -1;
}

class BootSequenceTest : public test_support::FreshEngineTest {};

struct SplashCase {
    float splash;
    float expected;
};

class BootSplashTable : public BootSequenceTest, public testing::WithParamInterface<SplashCase> {};

// With no data managers each of the three steps takes one frame: data is ready on frame 4.
constexpr float DATA_READY = 4.0f / 60;

TEST_P(BootSplashTable, MenuLoadsOneSecondAfterTheLaterOfDataAndSplash) {
    splashSeconds = GetParam().splash;
    EXPECT_NEAR(TimeOfMenuArrival(), GetParam().expected, 1.5f / 60);
}

INSTANTIATE_TEST_SUITE_P(Splashes, BootSplashTable,
                         testing::Values(SplashCase{0.0f, DATA_READY + 1.0f + 1.0f / 60},
                                         SplashCase{2.0f, 2.0f + 1.0f + 1.0f / 60}),
                         [](const auto& info) {
                             return test_support::RowName("Splash", info.param.splash);
                         });

TEST_F(BootSequenceTest, UnknownSplashClipCountsAsOneSecond) {
    AnimationHandler handler;
    EXPECT_FLOAT_EQ(handler.GetAnimationLength("Missing"), 1.0f);
}

}  // namespace
