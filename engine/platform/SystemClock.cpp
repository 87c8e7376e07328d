// The wall clock from the C library.
#include "engine/platform/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
    std::timespec now{};
    // timespec_get returns 0 on failure; the clock then reads as the Unix epoch.
    if (std::timespec_get(&now, TIME_UTC) == 0) {
        return DateTime(DateTime::UNIX_EPOCH_TICKS, DateTimeKind::Utc);
    }
    // A tick is 100 ns, so 250 ns past a second adds 2 ticks.
    int64_t ticks = DateTime::UNIX_EPOCH_TICKS + int64_t{now.tv_sec} * TimeSpan::TICKS_PER_SECOND +
                    now.tv_nsec / 100;
    return DateTime(std::clamp(ticks, DateTime::MIN_TICKS, DateTime::MAX_TICKS), DateTimeKind::Utc);
}

}  // namespace engine
