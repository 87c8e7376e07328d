// The date-time sources: the fake clock tests move, the system clock, and the current-clock
// service.
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/SystemClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks a fake clock that tests move by hand, the real system clock, and the shared current clock
// that can stand for either. A test that installs its fake hands over the address of a local
// variable, so the fixture puts the default back afterwards. The fake is set through local and UTC
// time in turn, and its offset ties the two readings together. The system clock moves while the
// test runs, so it is held to ranges and small gaps instead of fixed values.
class ClockTest : public testing::Test {
  protected:
    void TearDown() override { Clock::SetCurrent(nullptr); }
};

TEST_F(ClockTest, FakeClockStandsStillUntilMoved) {
    FakeClock clock(DateTime(2024, 5, 1, 9, 0, 0), TimeSpan(5, 30, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 9, 0, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    // The offset is taken off local time to get UTC: 9:00 less 5:30 is 3:30.
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 3, 30, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.LocalUtcOffset(), TimeSpan(5, 30, 0));
    EXPECT_EQ(clock.Now(), clock.Now());

    clock.AdvanceSeconds(90);
    EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 9, 1, 30));
    clock.Advance(TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 5, 2, 9, 1, 30));
    clock.SetNow(DateTime(2030, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2030, 1, 1));
    clock.SetUtcNow(DateTime(2030, 1, 1));
    // The value given is UTC midnight, so the local reading is 5:30 later.
    EXPECT_EQ(clock.Now(), DateTime(2030, 1, 1, 5, 30, 0));
}

TEST_F(ClockTest, ChangingTheFakeZoneKeepsTheInstant) {
    FakeClock clock(DateTime(2024, 5, 1, 12, 0, 0));
    DateTime utc = clock.UtcNow();
    clock.SetUtcOffset(TimeSpan(-4, 0, 0));
    EXPECT_EQ(clock.UtcNow(), utc);
    // The instant stays at 12:00 UTC, so an offset of minus four hours reads 8:00. It also shows
    // that a clock built without an offset starts at zero.
    EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 8, 0, 0));
}

TEST_F(ClockTest, CurrentIsTheSystemClockUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
    FakeClock fake(DateTime(2024, 5, 1, 12, 0, 0));
    Clock::SetCurrent(&fake);
    EXPECT_EQ(&Clock::Current(), &fake);
    EXPECT_EQ(Clock::Current().Now(), DateTime(2024, 5, 1, 12, 0, 0));
    Clock::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

TEST_F(ClockTest, InstalledClockZoneDrivesLocalBinaryConversions) {
    FakeClock fake(DateTime(2024, 5, 1, 12, 0, 0), TimeSpan(2, 0, 0));
    Clock::SetCurrent(&fake);
    DateTime now = Clock::Current().Now();
    int64_t binary = now.ToBinary();
    EXPECT_EQ(DateTime::FromBinary(binary, fake.Zone()).Ticks(), now.Ticks());
    fake.SetUtcOffset(TimeSpan(3, 0, 0));
    // With no zone passed, the conversion asks the installed clock. The value was made at 12:00
    // with offset +2, which is 10:00 UTC, and reads 13:00 once the offset is +3.
    EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 5, 1, 13, 0, 0));
}

TEST_F(ClockTest, SystemClockReadsTheRealTime) {
    SystemClock clock;
    DateTime utc = clock.UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_GE(utc.Year(), 2024);
    EXPECT_LT(utc.Year(), 2200);
    DateTime local = clock.Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The two readings come from separate calls, so taking off the offset leaves just the time
    // that passed between them. Five seconds leaves room for a slow machine.
    double gap = (local - utc).TotalSeconds() - clock.LocalUtcOffset().TotalSeconds();
    EXPECT_LT(std::abs(gap), 5.0);
    EXPECT_LE(utc, clock.UtcNow());
}

}  // namespace
}  // namespace engine
