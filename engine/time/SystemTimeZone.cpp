// Offsets of the machine's zone from localtime_r.
#include "engine/time/SystemTimeZone.h"

#include "engine/time/DateTime.h"

#include <ctime>

namespace engine {

ZoneOffset SystemTimeZone::OffsetAtUtc(int64_t utcTicks) const {
    int64_t sinceEpoch = utcTicks - DateTime::UNIX_EPOCH_TICKS;
    int64_t seconds = sinceEpoch / TimeSpan::TICKS_PER_SECOND;
    // Division truncates toward zero, so instants before the epoch need rounding down: one tick
    // before it gives 0 seconds with remainder -1, corrected to -1.
    if (sinceEpoch % TimeSpan::TICKS_PER_SECOND < 0) {
        --seconds;
    }
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return {};
    }
    // A negative tm_isdst means unknown and counts as no daylight saving.
    return {TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND), local.tm_isdst > 0};
}

}  // namespace engine
