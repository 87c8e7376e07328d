// Conversions and saturating arithmetic of TimeSpan.
#include "engine/time/TimeSpan.h"

#include <cmath>

namespace engine {

namespace {

// Overflow needs both operands on the same side of zero, so the sign of b alone tells which end of
// the range was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Components beyond their usual range carry over, because the ticks are simply summed: 90 minutes
// equals 1 hour 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
            seconds * TICKS_PER_SECOND + milliseconds * TICKS_PER_MILLISECOND) {}

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    // Tested first because NaN fails both range comparisons below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) {
        return Zero;
    }
    double scaled = value * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double past the range; anything at or beyond it saturates.
    constexpr double LIMIT = 9223372036854775808.0;
    if (scaled >= LIMIT) {
        return MaxValue;
    }
    if (scaled <= -LIMIT) {
        return MinValue;
    }
    // The cast truncates toward zero: 1.5 milliseconds give 15,000 ticks, and -2.7 ticks become
    // -2.
    return TimeSpan(static_cast<int64_t>(scaled));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks, other.ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return *this + (-other);
}

// INT64_MIN has no positive counterpart, so its negation gives MaxValue; Duration relies on this
// to stay non-negative for MinValue.
TimeSpan TimeSpan::operator-() const {
    return TimeSpan(ticks == INT64_MIN ? INT64_MAX : -ticks);
}

TimeSpan TimeSpan::Duration() const {
    return ticks < 0 ? -*this : *this;
}

}  // namespace engine
