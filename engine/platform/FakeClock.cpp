// A settable clock for tests.
#include "engine/platform/FakeClock.h"

namespace engine {

// The member zone is built before the body runs, as SetNow converts through it.
FakeClock::FakeClock(DateTime localNow, TimeSpan utcOffset) : zone(utcOffset) {
    SetNow(localNow);
}

DateTime FakeClock::UtcNow() const {
    return utcNow;
}

void FakeClock::SetNow(DateTime localNow) {
    // The kind passed in is overridden, so the value is read as wall-clock time in zone: 12:00 at
    // an offset of two hours is stored as 10:00 UTC.
    utcNow = DateTime::SpecifyKind(localNow, DateTimeKind::Local).ToUniversalTime(zone);
}

void FakeClock::SetUtcNow(DateTime value) {
    utcNow = DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

void FakeClock::Advance(TimeSpan span) {
    utcNow = utcNow.Add(span);
}

void FakeClock::AdvanceSeconds(double seconds) {
    utcNow = utcNow.AddSeconds(seconds);
}

void FakeClock::SetUtcOffset(TimeSpan offset) {
    zone.SetOffset(offset);
}

}  // namespace engine
