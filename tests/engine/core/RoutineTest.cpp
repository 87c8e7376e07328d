// Routines: waits under time scales, real-time waits, nesting, stopping and owner lifetime.
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Has no behaviour of its own; it only gives the routines an owner whose object can be deactivated
// or destroyed.
class Host : public Component {};

class RoutineTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Reset(); }
    // Frames of 1/60 s until the flag is set; returns the scaled time then.
    float RunUntil(const bool& flag, int maxFrames = 2000) {
        // The flag is re-read after each frame because the routine sets it from inside
        // Engine::Frame. The cap of 2000 frames, about 33 s, makes a wait that never ends fail the
        // test instead of hanging it.
        for (int i = 0; i < maxFrames && !flag; ++i)
            Engine::Frame(1.0 / 60);
        return Time::time();
    }
    Host* host = nullptr;
};

// The flag is held by reference across the wait, so it must outlive every frame that can resume
// the routine.
Routine WaitScaled(float seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine WaitReal(float seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

// One scaled second at scale 3 passes in 1/3 of a real second, which is 20 frames of 1/60 s.
struct ScaleCase {
    float scale;
    float expectedRealSeconds;
};

class ScaledWaitTable : public RoutineTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledWaitTable, ScaledWaitFollowsTimeScale) {
    Time::SetTimeScale(GetParam().scale);
    bool done = false;
    host->StartCoroutine(WaitScaled(1.0f, done));
    RunUntil(done);
    EXPECT_TRUE(done);
    // A wait can only end on a frame, so it may run over by up to one frame; the 1e-4 covers float
    // rounding.
    EXPECT_NEAR(Time::unscaledTime(), GetParam().expectedRealSeconds, 1.0 / 60 + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWaitTable,
                         testing::Values(ScaleCase{1, 1.0f}, ScaleCase{3, 1.0f / 3}),
                         [](const auto& info) { return test_support::RowName(info.param.scale); });

TEST_F(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZeroButRealtimeWaitDoes) {
    Time::SetTimeScale(0);
    bool scaled = false, real = false;
    host->StartCoroutine(WaitScaled(0.5f, scaled));
    host->StartCoroutine(WaitReal(0.5f, real));
    // 120 frames are 2 real seconds, four times the wait, while scaled time stands still.
    for (int i = 0; i < 120; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

Routine Inner(std::vector<int>& log) {
    log.push_back(2);
    co_await NextFrame();
    log.push_back(3);
}

Routine Outer(std::vector<int>& log) {
    log.push_back(1);
    co_await Inner(log);
    log.push_back(4);
    co_await WaitForEndOfFrame();
    log.push_back(5);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
    std::vector<int> log;
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{1, 2})) << "a routine runs at once up to its first wait";
    Engine::Frame(1.0 / 60);
    // One frame resumes Inner (3), goes straight back into Outer (4) and then reaches the
    // end-of-frame wait (5), so returning from a nested routine costs no extra frame.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Counts before it waits, so starting it already gives 1 and each later frame adds one.
Routine Counter(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopByHandleAndByDeactivationAndDestruction) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartCoroutine(Counter(a));
    host->StartCoroutine(Counter(b));
    Engine::Frame(1.0 / 60);
    host->StopCoroutine(ha);
    EXPECT_FALSE(Engine::Routines().IsRunning(ha));
    Engine::Frame(1.0 / 60);
    // Both counters reach 1 at the start and 2 after the first frame; only b is still running for
    // the second.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);

    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(b, 3) << "deactivating the object ends its routines";

    host->StartCoroutine(Counter(b));
    Engine::Destroy(host->gameObject());
    Engine::Frame(1.0 / 60);
    Engine::Frame(1.0 / 60);
    // The count covers all routines, so zero also shows that the one stopped by handle and the one
    // ended by deactivation are gone.
    EXPECT_EQ(Engine::Routines().Count(), 0u);
}

// Waits before it counts, so the start adds nothing and the count equals the fixed steps run: 5 in
// a 0.1 s frame means 0.02 s each.
Routine FixedCounter(int& count) {
    for (;;) {
        co_await WaitForFixedUpdate();
        ++count;
    }
}

TEST_F(RoutineTest, FixedStepWaitResumesOncePerFixedStep) {
    int count = 0;
    host->StartCoroutine(FixedCounter(count));
    Engine::Frame(0.1);
    EXPECT_EQ(count, 5);
}

// The stop comes from inside the running body, before StartCoroutine has returned. The body still
// runs on to its next wait, and the second increment must never be reached.
Routine StopsItself(Host* host, int& count) {
    ++count;
    host->StopAllCoroutines();
    co_await NextFrame();
    ++count;
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsSafely) {
    int count = 0;
    host->StartCoroutine(StopsItself(host, count));
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Engine::Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
