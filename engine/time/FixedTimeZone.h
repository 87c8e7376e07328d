// A time zone with one constant offset from UTC and no daylight saving (tests, fake clocks).
#pragma once

#include "engine/time/TimeZone.h"

namespace engine {

class FixedTimeZone : public TimeZone {
  public:
    explicit FixedTimeZone(TimeSpan offset = TimeSpan::Zero) : offset(offset) {}

    ZoneOffset OffsetAtUtc(int64_t utcTicks) const override;

    TimeSpan Offset() const { return offset; }
    void SetOffset(TimeSpan value) { offset = value; }

  private:
    TimeSpan offset;
};

}  // namespace engine
