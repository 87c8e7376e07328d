// Tween timing, delays, loops, unscaled time and cancelling.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Steps the engine by fixed frames of a sixtieth of a second and checks where tweens have taken a
// value or a transform. SetUp resets the engine before creating the target, so no earlier tween is
// counted, and TearDown resets it again. Tests start tweens through Engine::Tweens(), advance time
// with Run, then read the captured values, the transform or the count of live tweens.
class TweenTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        target = GameObject::Create("Target");
    }
    void TearDown() override { Engine::Reset(); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15 frames, and 0.26 s
    // gives 15.6, so 16.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            Engine::Frame(1.0 / 60);
    }
    GameObject* target = nullptr;
};

TEST_F(TweenTest, ValueReachesEndAfterDelayAndDuration) {
    float value = 0;
    bool completed = false;
    Engine::Tweens()
        .Value(target, 0, 10, 0.5f, [&](float v) { value = v; })
        .SetDelay(0.25f)
        .OnComplete([&] { completed = true; });
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    Run(0.25f);
    // Fifteen of the tween's 30 frames have passed. At a steady rate a frame moves the value by
    // about 0.33, so the tolerance allows for one frame either way.
    EXPECT_NEAR(value, 5, 0.4);
    // One frame more than the 15 left, so rounding in the summed frame times cannot leave the
    // tween just short of its end.
    Run(0.26f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Engine::Tweens().Count(), 0u);
}

TEST_F(TweenTest, UnscaledTweenIgnoresTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Time::SetTimeScale(0);
    Engine::Tweens().Value(target, 0, 1, 0.2f, [&](float v) { scaled = v; });
    Engine::Tweens().Value(target, 0, 1, 0.2f, [&](float v) { unscaled = v; }).SetIgnoreTimeScale();
    Run(0.3f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, YoyoReturnsToStartAfterEachCycle) {
    // Two loops make one trip out and one back, half a second each.
    Engine::Tweens().Scale(target->transform(), {2, 2, 2}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_NEAR(target->transform()->localScale().x, 2, 0.05);
    Run(0.5f);
    EXPECT_NEAR(target->transform()->localScale().x, 1, 0.05);
    // A tween that wrongly kept looping would by now be about 0.1 s into another outward trip,
    // with a scale near 1.2 instead of 1.
    Run(1.1f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1);
    EXPECT_FALSE(Engine::Tweens().IsTweening(target->transform()));
}

TEST_F(TweenTest, CancelByIdAndByTargetAndByDestruction) {
    float a = 0, b = 0;
    int id = Engine::Tweens().Value(target, 0, 1, 1, [&](float v) { a = v; }).id();
    GameObject* other = GameObject::Create("Other");
    Engine::Tweens().Value(other, 0, 1, 1, [&](float v) { b = v; });
    Run(0.1f);
    Engine::Tweens().Cancel(id);
    Engine::Destroy(other);
    float aAtCancel = a, bAtDestroy = b;
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, aAtCancel);
    // The destroyed target's tween may still advance by one frame, 1/60 or about 0.017, whereas
    // the tween cancelled by id must stop exactly where it was.
    EXPECT_NEAR(b, bAtDestroy, 0.02);
    EXPECT_EQ(Engine::Tweens().Count(), 0u);
}

TEST_F(TweenTest, EasingsStartAndEndAtTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InOutElastic,
                   Ease::OutBack, Ease::OutBounce, Ease::InOutQuad}) {
        // Only the ends are held to 0 and 1, since elastic and back easings overshoot in between.
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-4) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-4) << static_cast<int>(e);
    }
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-5);
    EXPECT_LT(Evaluate(Ease::InSine, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutSine, 0.5f), 0.5f);
}

TEST_F(TweenTest, RotateXFlipsCardFromNinetyDegrees) {
    target->transform()->SetLocalRotation(Quat::AngleAxis(90, {1, 0, 0}));
    Engine::Tweens().RotateX(target->transform(), 0, 0.5f);
    Run(0.55f);
    EXPECT_NEAR(target->transform()->localEulerAngles().x, 0, 1e-3);
}

}  // namespace
}  // namespace engine
