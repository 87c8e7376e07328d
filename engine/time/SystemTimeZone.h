// The machine's own time zone, read through the C library (TZ and the zone database).
#pragma once

#include "engine/time/TimeZone.h"

namespace engine {

class SystemTimeZone : public TimeZone {
  public:
    ZoneOffset OffsetAtUtc(int64_t utcTicks) const override;
};

}  // namespace engine
