// The real wall clock and the machine's time zone.
#pragma once

#include "engine/platform/Clock.h"
#include "engine/time/SystemTimeZone.h"

namespace engine {

class SystemClock : public Clock {
  public:
    DateTime UtcNow() const override;
    const TimeZone& Zone() const override { return zone; }

  private:
    SystemTimeZone zone;
};

}  // namespace engine
