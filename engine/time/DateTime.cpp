// Calendar arithmetic on ticks and the binary form with its local-time adjustment.
#include "engine/time/DateTime.h"

#include "engine/time/TimeZone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Keeps a moment as one 64-bit word, ticks in the low 62 bits and kind in the top two, and
// converts it to and from calendar fields, local or UTC time and the saved form. Fields are
// validated, then turned into ticks by DaysFromCivil; the date getters go back through
// CivilFromDays. Additions and zone conversions end in Clamped, which pins the ticks to the valid
// range, while FromRaw trusts its caller to have done so. Overloads without a zone pass on
// TimeZone::Local().
constexpr int DAYS_PER_YEAR = 365;
constexpr int DAYS_PER_4_YEARS = DAYS_PER_YEAR * 4 + 1;
// A century is one day short of 25 four-year cycles, 36524 days, because its last year is normally
// not leap. The 400-year cycle gets that day back, for 146097.
constexpr int DAYS_PER_100_YEARS = DAYS_PER_4_YEARS * 25 - 1;
constexpr int DAYS_PER_400_YEARS = DAYS_PER_100_YEARS * 4 + 1;

// Days before each month, with the year's length as a 13th entry, so that entry month - 1 is a
// month's start and entry month its end.
constexpr std::array<int, 13> DAYS_TO_MONTH_365 = {0,   31,  59,  90,  120, 151, 181,
                                                   212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DAYS_TO_MONTH_366 = {0,   31,  60,  91,  121, 152, 182,
                                                   213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(bool leap) {
    return leap ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
}

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
};

// Splits days since 0001-01-01 into 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
CivilDate CivilFromDays(int days) {
    int y400 = days / DAYS_PER_400_YEARS;
    days -= y400 * DAYS_PER_400_YEARS;
    // The last day of a 400-year cycle has index 146096, and 146096 / 36524 is 4, a century that
    // does not exist. The cap keeps that day in the fourth century.
    int y100 = std::min(days / DAYS_PER_100_YEARS, 3);
    days -= y100 * DAYS_PER_100_YEARS;
    int y4 = days / DAYS_PER_4_YEARS;
    days -= y4 * DAYS_PER_4_YEARS;
    // The same cap for 31 December of a leap year: index 1460 / 365 would give a fifth year.
    int y1 = std::min(days / DAYS_PER_YEAR, 3);
    days -= y1 * DAYS_PER_YEAR;
    CivilDate date;
    date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.dayOfYear = days + 1;
    const auto& toMonth = DaysToMonth(DateTime::IsLeapYear(date.year));
    int month = 1;
    // Stops by entry 12 at the latest, as days is below the year's length. Day 59 of a common year
    // passes 31 and 59, stops at 90 and becomes 1 March.
    while (days >= toMonth[month]) {
        ++month;
    }
    date.month = month;
    date.day = days - toMonth[month - 1] + 1;
    return date;
}

// Inverse of CivilFromDays. It counts the full years before this one and their leap days:
// 1970-01-01 gives 718685 + 492 - 19 + 4 = 719162. The month indexes a table, so it must be
// validated first.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    return y * DAYS_PER_YEAR + y / 4 - y / 100 + y / 400 +
           DaysToMonth(DateTime::IsLeapYear(year))[month - 1] + day - 1;
}

// Year and month are tested before DaysInMonth is asked. A leap second, 60, is refused.
bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int64_t FieldsToTicks(int year, int month, int day, int hour, int minute, int second,
                      int millisecond) {
    return DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY +
           hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
           second * TimeSpan::TICKS_PER_SECOND + millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

// Whole units as exact integers and the fraction separately, so large values keep their ticks.
int64_t UnitsToTicks(double value, int64_t ticksPerUnit) {
    // NaN adds nothing, so the time stays as it was.
    if (std::isnan(value)) {
        return 0;
    }
    // Casting an oversized double to int64_t is undefined, so such values are caught here. The
    // result lies just past the range, far enough that adding it to any valid time makes AddTicks
    // clamp to the matching end.
    double limit = static_cast<double>(DateTime::MAX_TICKS / ticksPerUnit) + 1;
    if (std::abs(value) > limit) {
        return value > 0 ? DateTime::MAX_TICKS + 1 : -DateTime::MAX_TICKS - 1;
    }
    // Truncates toward zero, so both parts share a sign: -1.5 days is -1 day and -0.5 day. A
    // remainder smaller than a tick is dropped.
    double whole = std::trunc(value);
    return static_cast<int64_t>(whole) * ticksPerUnit +
           static_cast<int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : data(static_cast<uint64_t>(ticks) | KindBits(kind)) {
    // Tests the argument rather than the packed word, where a negative count would already have
    // spilled into the kind bits.
    if (ticks < MIN_TICKS || ticks > MAX_TICKS) {
        throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// The shorter field constructors end up here, so TryCreate holds the only validation.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    std::optional<DateTime> made =
        TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!made) {
        throw std::out_of_range("DateTime field out of range");
    }
    data = made->data;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    int64_t ticks = FieldsToTicks(year, month, day, hour, minute, second, millisecond);
    return FromRaw(ticks, KindBits(kind));
}

// Relabels without shifting the ticks; use ToLocalTime or ToUniversalTime to convert. The
// first-of-repeated flag is lost, even from Local to Local.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return FromRaw(value.Ticks(), KindBits(kind));
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    // February of a leap year is 60 - 31 = 29.
    const auto& toMonth = DaysToMonth(IsLeapYear(year));
    return toMonth[month] - toMonth[month - 1];
}

DateTimeKind DateTime::Kind() const {
    switch (KindPart()) {
        case 0:
            return DateTimeKind::Unspecified;
        case KIND_UTC:
            return DateTimeKind::Utc;
        // Both local bit patterns, with or without the first-of-repeated flag, read as Local.
        default:
            return DateTimeKind::Local;
    }
}

// Each date getter repeats the whole split. The largest day number, 3652058, fits an int.
int DateTime::Year() const {
    return CivilFromDays(static_cast<int>(Ticks() / TimeSpan::TICKS_PER_DAY)).year;
}

int DateTime::Month() const {
    return CivilFromDays(static_cast<int>(Ticks() / TimeSpan::TICKS_PER_DAY)).month;
}

int DateTime::Day() const {
    return CivilFromDays(static_cast<int>(Ticks() / TimeSpan::TICKS_PER_DAY)).day;
}

int DateTime::DayOfYear() const {
    return CivilFromDays(static_cast<int>(Ticks() / TimeSpan::TICKS_PER_DAY)).dayOfYear;
}

// Day 0 gives (0 + 1) % 7 = 1, which is Monday in an enum that starts at Sunday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((Ticks() / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

int DateTime::Hour() const {
    return TimeOfDay().Hours();
}

int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}

int DateTime::Second() const {
    return TimeOfDay().Seconds();
}

int DateTime::Millisecond() const {
    return TimeOfDay().Milliseconds();
}

// Passes KindPart rather than Kind, so the first-of-repeated flag is kept.
DateTime DateTime::Date() const {
    return FromRaw(Ticks() - Ticks() % TimeSpan::TICKS_PER_DAY, KindPart());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(Ticks() % TimeSpan::TICKS_PER_DAY);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    // The sum can leave int64_t before Clamped sees it, so an overflow is first replaced by the
    // end it was heading for.
    if (__builtin_add_overflow(Ticks(), ticks, &sum)) {
        sum = ticks > 0 ? MAX_TICKS : MIN_TICKS;
    }
    return Clamped(sum, KindPart());
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(UnitsToTicks(milliseconds, TimeSpan::TICKS_PER_MILLISECOND));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(UnitsToTicks(seconds, TimeSpan::TICKS_PER_SECOND));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(UnitsToTicks(minutes, TimeSpan::TICKS_PER_MINUTE));
}

DateTime DateTime::AddHours(double hours) const {
    return AddTicks(UnitsToTicks(hours, TimeSpan::TICKS_PER_HOUR));
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(UnitsToTicks(days, TimeSpan::TICKS_PER_DAY));
}

DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(TimeZone::Local());
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    if (Kind() == DateTimeKind::Local) {
        return *this;
    }
    int64_t utc = Ticks();
    int64_t local = utc + zone.OffsetAtUtc(utc).offset.Ticks();
    // When clocks go back, two UTC times share one wall-clock time. Only the UTC side can tell
    // them apart, so the flag is recorded here for ToUniversalTime and ToBinary.
    bool first = zone.IsFirstOfRepeated(utc);
    return Clamped(local, first ? KIND_LOCAL_FIRST_OF_REPEATED : KIND_LOCAL);
}

DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(TimeZone::Local());
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (Kind() == DateTimeKind::Utc) {
        return *this;
    }
    // The flag chooses between the two offsets of a repeated hour. A local 10:00 at two hours
    // ahead becomes 08:00 UTC.
    int64_t offset = zone.OffsetAtLocal(Ticks(), IsFirstOfRepeated()).Ticks();
    return Clamped(Ticks() - offset, KIND_UTC);
}

int64_t DateTime::ToBinary() const {
    return ToBinary(TimeZone::Local());
}

int64_t DateTime::ToBinary(const TimeZone& zone) const {
    // Bit 63 is set in both local patterns and in no other, so UTC and unspecified values are
    // stored as they are.
    if ((data & KIND_LOCAL) == 0) {
        return static_cast<int64_t>(data);
    }
    int64_t stored = Ticks() - zone.OffsetAtLocal(Ticks(), IsFirstOfRepeated()).Ticks();
    // UTC ticks just below zero go to the top of the 62-bit range; those just past the maximum
    // fit above it as they are.
    if (stored < 0) {
        stored += TICKS_CEILING;
    }
    // The first-of-repeated flag is not stored, since DecodeLocal works it out again from the UTC
    // ticks.
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | KIND_LOCAL);
}

DateTime DateTime::FromBinary(int64_t binary) {
    return FromBinary(binary, TimeZone::Local());
}

DateTime DateTime::FromBinary(int64_t binary, const TimeZone& zone) {
    std::optional<DateTime> value = TryFromBinary(binary, zone);
    if (!value) {
        throw std::invalid_argument("DateTime binary data out of range: " + std::to_string(binary));
    }
    return *value;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t binary) {
    return TryFromBinary(binary, TimeZone::Local());
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t binary, const TimeZone& zone) {
    uint64_t bits = static_cast<uint64_t>(binary);
    if ((bits & KIND_LOCAL) != 0) {
        return DecodeLocal(binary, zone);
    }
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    // The 62 tick bits can hold more than MAX_TICKS, so damaged data is possible even for these
    // kinds.
    if (ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return FromRaw(ticks, bits & KIND_MASK);
}

std::optional<DateTime> DateTime::DecodeLocal(int64_t binary, const TimeZone& zone) {
    int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(binary) & TICKS_MASK);
    // Undoes the wrap in ToBinary: TICKS_CEILING - 1 becomes -1. The last day below the ceiling
    // lies far above MAX_TICKS, so no ordinary time is mistaken for a wrapped one.
    if (ticks > TICKS_CEILING - TimeSpan::TICKS_PER_DAY) {
        ticks -= TICKS_CEILING;
    }
    bool first = false;
    int64_t offset = 0;
    // A UTC time outside the range takes the zone's offset at the nearest end of the range
    // instead.
    if (ticks < MIN_TICKS) {
        offset = zone.OffsetAtLocal(MIN_TICKS).Ticks();
    } else if (ticks > MAX_TICKS) {
        offset = zone.OffsetAtLocal(MAX_TICKS).Ticks();
    } else {
        offset = zone.OffsetAtUtc(ticks).offset.Ticks();
        first = zone.IsFirstOfRepeated(ticks);
    }
    ticks += offset;
    // Times just before tick 0 wrap into the first day, keeping their time of day.
    if (ticks < 0) {
        // For example, a stored 02:00 UTC on the first day, read five hours behind, gives -3 hours
        // and so 21:00 on that same day.
        ticks += TimeSpan::TICKS_PER_DAY;
    }
    // Unlike ToLocalTime, which clamps, a result past the end is refused here.
    if (ticks < MIN_TICKS || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return FromRaw(ticks, first ? KIND_LOCAL_FIRST_OF_REPEATED : KIND_LOCAL);
}

std::string DateTime::ToString() const {
    char text[32];
    // The text takes 23 characters and a terminator. Ticks below a millisecond and the kind are
    // not shown.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", Year(), Month(), Day(),
                  Hour(), Minute(), Second(), Millisecond());
    return text;
}

// Never yields the first-of-repeated pattern; ToLocalTime and DecodeLocal set that one themselves.
uint64_t DateTime::KindBits(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return KIND_UTC;
        case DateTimeKind::Local:
            return KIND_LOCAL;
        case DateTimeKind::Unspecified:
            break;
    }
    return 0;
}

// Does no range check: ticks that are negative or above 62 bits would corrupt the kind.
DateTime DateTime::FromRaw(int64_t ticks, uint64_t kindBits) {
    return DateTime(Private{}, static_cast<uint64_t>(ticks) | kindBits);
}

DateTime DateTime::Clamped(int64_t ticks, uint64_t kindBits) {
    // Clamping comes before packing, which is what keeps the kind bits intact.
    return FromRaw(std::clamp(ticks, MIN_TICKS, MAX_TICKS), kindBits);
}

}  // namespace engine
