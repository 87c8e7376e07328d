// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00, with its kind (local, UTC
// or unspecified) and the 64-bit binary form that save files keep.
#pragma once

#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class TimeZone;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr int64_t MIN_TICKS = 0;
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    // Tick 0, unspecified: the value that means "never".
    constexpr DateTime() = default;
    // Throws std::out_of_range outside [MIN_TICKS, MAX_TICKS].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throw std::out_of_range for a field outside its calendar range; TryCreate does not.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return static_cast<int64_t>(data & TICKS_MASK); }
    DateTimeKind Kind() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Additions keep the kind and saturate at MinValue / MaxValue rather than throwing, so a
    // corrupt stored time cannot take the game down. Fractions keep whole ticks.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(Ticks() - other.Ticks()); }
    DateTime Subtract(TimeSpan span) const { return Add(-span); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    // Comparison looks at the ticks alone, whatever the kinds.
    bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return Ticks() <=> other.Ticks();
    }

    // Local values are returned as they are; Utc and Unspecified ones are read as UTC.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const TimeZone& zone) const;
    // Utc values are returned as they are; Local and Unspecified ones are read as local.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const TimeZone& zone) const;

    // Bits 62-63 carry the kind. A Local value stores its UTC ticks, so reading it back in
    // another zone gives that zone's wall-clock time for the same instant.
    int64_t ToBinary() const;
    int64_t ToBinary(const TimeZone& zone) const;
    // Throws std::invalid_argument for data that decodes outside the range; TryFromBinary does
    // not.
    static DateTime FromBinary(int64_t binary);
    static DateTime FromBinary(int64_t binary, const TimeZone& zone);
    static std::optional<DateTime> TryFromBinary(int64_t binary);
    static std::optional<DateTime> TryFromBinary(int64_t binary, const TimeZone& zone);

    // "yyyy-MM-dd HH:mm:ss.fff", for logs.
    std::string ToString() const;

  private:
    static constexpr uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFull;
    static constexpr uint64_t KIND_UTC = 0x4000'0000'0000'0000ull;
    static constexpr uint64_t KIND_LOCAL = 0x8000'0000'0000'0000ull;
    // Local, in the first pass through a repeated hour: the flag makes conversions round-trip.
    static constexpr uint64_t KIND_LOCAL_FIRST_OF_REPEATED = 0xC000'0000'0000'0000ull;
    static constexpr uint64_t KIND_MASK = 0xC000'0000'0000'0000ull;
    static constexpr int64_t TICKS_CEILING = 0x4000'0000'0000'0000ll;

    struct Private {};
    constexpr DateTime(Private, uint64_t data) : data(data) {}
    static uint64_t KindBits(DateTimeKind kind);
    static DateTime FromRaw(int64_t ticks, uint64_t kindBits);
    static DateTime Clamped(int64_t ticks, uint64_t kindBits);
    static std::optional<DateTime> DecodeLocal(int64_t binary, const TimeZone& zone);
    uint64_t KindPart() const { return data & KIND_MASK; }
    bool IsFirstOfRepeated() const { return KindPart() == KIND_LOCAL_FIRST_OF_REPEATED; }

    uint64_t data = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{Private{}, static_cast<uint64_t>(MAX_TICKS)};

}  // namespace engine
