// A wall clock that starts at the real time of the run and then moves with the engine's real
// time: in a headless run that time is virtual, so timers and campaigns replay exactly.
#pragma once

#include "engine/platform/Clock.h"
#include "engine/time/SystemTimeZone.h"

namespace engine {

class RunClock : public Clock {
  public:
    explicit RunClock(DateTime startUtc) : start(startUtc) {}

    DateTime UtcNow() const override;
    const TimeZone& Zone() const override { return zone; }

  private:
    DateTime start;
    SystemTimeZone zone;
};

}  // namespace engine
