// A clock that stands still until a test sets or advances it, in a fixed-offset zone.
#pragma once

#include "engine/platform/Clock.h"
#include "engine/time/FixedTimeZone.h"

namespace engine {

class FakeClock : public Clock {
  public:
    // Starts at the given local wall-clock time in a zone utcOffset east of UTC.
    explicit FakeClock(DateTime localNow = DateTime(2024, 1, 1, 12, 0, 0),
                       TimeSpan utcOffset = TimeSpan::Zero);

    DateTime UtcNow() const override;
    const TimeZone& Zone() const override { return zone; }

    void SetNow(DateTime localNow);
    void SetUtcNow(DateTime utcNow);
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds);
    // Moves the zone; the instant stays, so Now() shifts by the change.
    void SetUtcOffset(TimeSpan offset);

  private:
    DateTime utcNow;
    FixedTimeZone zone;
};

}  // namespace engine
