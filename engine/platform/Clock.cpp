// The current-clock service.
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

namespace engine {

namespace {

// Starts null, which Current() reads as the system clock.
Clock*& InstalledClock() {
    static Clock* clock = nullptr;
    return clock;
}

}  // namespace

DateTime Clock::Now() const {
    // Converts through this clock's own Zone(), not TimeZone::Local(), so the result holds for a
    // clock that is not installed.
    return UtcNow().ToLocalTime(Zone());
}

TimeSpan Clock::LocalUtcOffset() const {
    return Zone().OffsetAtUtc(UtcNow().Ticks()).offset;
}

Clock& Clock::Current() {
    static SystemClock systemClock;
    Clock* installed = InstalledClock();
    return installed ? *installed : systemClock;
}

void Clock::SetCurrent(Clock* clock) {
    InstalledClock() = clock;
    TimeZone::SetLocal(clock ? &clock->Zone() : nullptr);
}

}  // namespace engine
