// The rules that turn UTC instants into local wall-clock times and back; one zone is the local one.
#pragma once

#include "engine/time/TimeSpan.h"

#include <cstdint>

namespace engine {

struct ZoneOffset {
    TimeSpan offset;  // local time minus UTC
    bool daylight = false;
};

class TimeZone {
  public:
    virtual ~TimeZone() = default;

    virtual ZoneOffset OffsetAtUtc(int64_t utcTicks) const = 0;

    // The offset in force at a local wall-clock time. A repeated hour (clocks put back) resolves
    // to its later, standard occurrence unless firstOfRepeated; a skipped hour uses the offset
    // from before the jump.
    TimeSpan OffsetAtLocal(int64_t localTicks, bool firstOfRepeated = false) const;

    // True when the UTC instant shows locally as the first pass through a repeated hour.
    bool IsFirstOfRepeated(int64_t utcTicks) const;

    // The zone DateTime uses for local conversions: the system's unless another is installed.
    static const TimeZone& Local();
    // Installs a zone that outlives its installation; nullptr goes back to the system's.
    static void SetLocal(const TimeZone* zone);
};

}  // namespace engine
