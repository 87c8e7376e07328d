// Resolving local wall-clock times to offsets, and the installed local zone.
#include "engine/time/TimeZone.h"

#include "engine/time/SystemTimeZone.h"

#include <algorithm>

namespace engine {

namespace {

const TimeZone*& InstalledZone() {
    static const TimeZone* zone = nullptr;
    return zone;
}

}  // namespace

TimeSpan TimeZone::OffsetAtLocal(int64_t localTicks, bool firstOfRepeated) const {
    // Offsets a day either side bracket any transition near this local time.
    ZoneOffset before = OffsetAtUtc(localTicks - TimeSpan::TICKS_PER_DAY);
    ZoneOffset after = OffsetAtUtc(localTicks + TimeSpan::TICKS_PER_DAY);
    if (before.offset == after.offset) {
        return before.offset;
    }
    auto fits = [&](TimeSpan offset) {
        return OffsetAtUtc(localTicks - offset.Ticks()).offset == offset;
    };
    bool beforeFits = fits(before.offset);
    bool afterFits = fits(after.offset);
    if (beforeFits && afterFits) {
        // The first pass through a repeated hour is the one with the larger offset.
        TimeSpan first = std::max(before.offset, after.offset);
        TimeSpan second = std::min(before.offset, after.offset);
        return firstOfRepeated ? first : second;
    }
    if (beforeFits) {
        return before.offset;
    }
    if (afterFits) {
        return after.offset;
    }
    return before.daylight && !after.daylight ? after.offset : before.offset;
}

bool TimeZone::IsFirstOfRepeated(int64_t utcTicks) const {
    TimeSpan offset = OffsetAtUtc(utcTicks).offset;
    int64_t local = utcTicks + offset.Ticks();
    TimeSpan first = OffsetAtLocal(local, true);
    return first != OffsetAtLocal(local, false) && first == offset;
}

const TimeZone& TimeZone::Local() {
    static const SystemTimeZone systemZone;
    const TimeZone* installed = InstalledZone();
    return installed ? *installed : systemZone;
}

void TimeZone::SetLocal(const TimeZone* zone) {
    InstalledZone() = zone;
}

}  // namespace engine
