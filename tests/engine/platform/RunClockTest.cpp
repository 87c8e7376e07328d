// The run's clock starts where it is told and moves only with the engine's real time.
#include "engine/core/Engine.h"
#include "engine/platform/RunClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RunClockTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(RunClockTest, MovesWithTheEnginesRealTimeNotTheWall) {
    const DateTime start(2026, 12, 25, 3, 0, 0, DateTimeKind::Utc);
    RunClock clock(start);
    EXPECT_EQ(clock.UtcNow().Ticks(), start.Ticks());
    for (int i = 0; i < 600; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_NEAR(static_cast<double>((clock.UtcNow() - start).Ticks()) / TimeSpan::TICKS_PER_SECOND,
                10.0, 1e-3);
    EXPECT_EQ(clock.UtcNow().Ticks(), clock.UtcNow().Ticks()) << "no wall time creeps in";
}

}  // namespace
}  // namespace engine
