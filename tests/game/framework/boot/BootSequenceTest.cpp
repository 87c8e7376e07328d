// The boot waits for both the data and the splash, then closes the curtain for a second.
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
    engine::Engine::Reset();
    engine::Engine::Scenes().SetBuildList({{"Boot", BuildBoot}, {"Menu", nullptr}});
    engine::Engine::Scenes().LoadSceneNow("Boot");
    for (int i = 0; i < 600; ++i) {
        engine::Engine::Frame(1.0 / 60);
        if (engine::Engine::Scenes().GetActiveScene()->name() == "Menu")
            return engine::Time::time();
    }
    return -1;
}

TEST(BootSequenceTest, MenuLoadsOneSecondAfterTheLaterOfDataAndSplash) {
    // With no data managers each of the three steps takes one frame: data is ready on frame 4.
    const float dataReady = 4.0f / 60;
    struct Case {
        float splash;
        float expected;
    };
    for (Case c : {Case{0.0f, dataReady + 1.0f + 1.0f / 60}, Case{2.0f, 2.0f + 1.0f + 1.0f / 60}}) {
        splashSeconds = c.splash;
        EXPECT_NEAR(TimeOfMenuArrival(), c.expected, 1.5f / 60) << "splash " << c.splash;
    }
    engine::Engine::Reset();
}

TEST(BootSequenceTest, UnknownSplashClipCountsAsOneSecond) {
    engine::Engine::Reset();
    AnimationHandler handler;
    EXPECT_FLOAT_EQ(handler.GetAnimationLength("Missing"), 1.0f);
}

}  // namespace
