// The source of the current date-time. The game asks Clock::Current(), so tests can install a
// FakeClock and move time on (offline earnings, campaign timers).
#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/TimeZone.h"

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // The zone that turns UtcNow into local wall-clock time.
    virtual const TimeZone& Zone() const = 0;

    // Local wall-clock time, of kind Local.
    virtual DateTime Now() const;
    // Local time minus UTC at this moment.
    TimeSpan LocalUtcOffset() const;

    // The clock in use: the system clock unless another is installed.
    static Clock& Current();
    // Installs a clock that outlives its installation, and its zone as TimeZone::Local() so
    // DateTime's local conversions agree with Now(); nullptr goes back to the system clock.
    static void SetCurrent(Clock* clock);
};

}  // namespace engine
