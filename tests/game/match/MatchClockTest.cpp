/*
 * Checks that the match clock drives the engine's global time scale: a running clock applies a
 * speed at once, a paused one holds the scale at 0 and keeps the speed for the resume. TogglePause
 * both pauses and resumes, so the number of calls matters in each test. The speed button's cycle
 * and labels are static functions and are tested without a clock.
 */
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Time.h"
#include "game/match/MatchClock.h"

#include <gtest/gtest.h>

namespace {

using engine::Time;

class MatchClockTest : public test_support::FreshEngineTest {
  protected:
    MatchClock clock;
};

TEST_F(MatchClockTest, ASpeedSetWhilePausedKeepsThePauseAndIsTheSpeedOfTheResume) {
    clock.SetTimeScale(3);
    EXPECT_EQ(Time::timeScale(), 3);
    clock.TogglePause();
    // The 5 replaces the 3 as the speed to resume at, while the scale itself stays at 0 until the
    // second toggle.
    clock.SetTimeScale(5);
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_EQ(Time::timeScale(), 0);
    clock.TogglePause();
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(Time::timeScale(), 5);
}

TEST_F(MatchClockTest, AResumeWithoutAChangeGoesOnAtTheSpeedOfThePause) {
    clock.SetTimeScale(0.3f);
    clock.TogglePause();
    clock.TogglePause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(MatchClockTest, AReleaseLetsThePauseGoAndLeavesTheClockAsItStands) {
    clock.SetTimeScale(3);
    clock.TogglePause();
    // Unlike a toggle, this does not bring back the 3: the scale stays at 0 until the next
    // SetTimeScale, which takes effect at once as no pause holds it.
    clock.Release();
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(Time::timeScale(), 0);
    clock.SetTimeScale(5);
    EXPECT_EQ(Time::timeScale(), 5);
}

TEST(MatchSpeed, TheButtonCyclesThreeFiveOneAndLabelsEachStep) {
    struct Step {
        SceneTimeScale from, to;
        const char* label;
    };
    const Step steps[] = {{SceneTimeScale::standard, SceneTimeScale::speedUp, "X3"},
                          {SceneTimeScale::speedUp, SceneTimeScale::speedUp5, "X5"},
                          {SceneTimeScale::speedUp5, SceneTimeScale::standard, "X1"},
                          {SceneTimeScale::pause, SceneTimeScale::speedUp, "X3"}};
    for (const Step& step : steps) {
        EXPECT_EQ(MatchClock::NextSpeed(step.from), step.to) << step.label;
        EXPECT_EQ(MatchClock::SpeedLabel(MatchClock::NextSpeed(step.from)), step.label);
    }
    EXPECT_EQ(MatchClock::SpeedFor(true), SceneTimeScale::speedUp);
    EXPECT_EQ(MatchClock::SpeedFor(false), SceneTimeScale::standard);
}

}  // namespace
