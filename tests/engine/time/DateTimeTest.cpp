// Ticks, calendar fields, arithmetic and the 64-bit binary form of DateTime.
#include "tests/support/RowName.h"

#include "engine/time/DateTime.h"
#include "engine/time/FixedTimeZone.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Checks a date type that counts ticks of 100 nanoseconds from the first day of year 1 and carries
// a kind: unspecified, UTC or local. Tables of known values pin down calendar conversion,
// fractional addition and the 64-bit form, and each table runs its values in both directions where
// that is possible. Conversions take the time zone as an argument, so results do not depend on the
// machine. The last tests use a zone with summer time, where one wall-clock time can mean two
// instants.
constexpr int64_t HOUR = TimeSpan::TICKS_PER_HOUR;

struct FieldsCase {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;
};

class DateTimeFields : public testing::TestWithParam<FieldsCase> {};

TEST_P(DateTimeFields, TicksMatchTheCalendarBothWays) {
    const FieldsCase& c = GetParam();
    DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(value.Ticks(), c.ticks);
    DateTime back(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.Hour(), c.hour);
    EXPECT_EQ(back.Minute(), c.minute);
    EXPECT_EQ(back.Second(), c.second);
    EXPECT_EQ(back.Millisecond(), c.millisecond);
}

// Half an hour is 1,800 seconds of 10,000,000 ticks, which gives the 18,000,000,000 of the second
// row. The other rows include the Unix epoch, a leap day in a century year and the last day of the
// range.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, DateTimeFields,
    testing::Values(FieldsCase{1, 1, 1, 0, 0, 0, 0, 0},
                    FieldsCase{1, 1, 1, 0, 30, 0, 0, 18'000'000'000},
                    FieldsCase{1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000},
                    FieldsCase{2000, 2, 29, 23, 59, 59, 999, 630'874'655'999'990'000},
                    FieldsCase{2020, 1, 1, 0, 0, 0, 0, 637'134'336'000'000'000},
                    FieldsCase{2024, 3, 10, 2, 30, 0, 0, 638'456'346'000'000'000},
                    FieldsCase{9999, 12, 31, 0, 0, 0, 0, 3'155'378'112'000'000'000}),
    [](const auto& info) {
        return test_support::RowName(info.param.year, info.param.month, info.param.day,
                                     info.param.hour, info.param.minute, info.param.second,
                                     info.param.millisecond);
    });

TEST(DateTime, RangeEndsAndDefault) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
    // This is the last tick of the year 9999: the value for 31 December in the table above plus
    // one day of 864,000,000,000 ticks, less one.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
    EXPECT_EQ(DateTime::UNIX_EPOCH_TICKS, DateTime(1970, 1, 1).Ticks());
}

TEST(DateTime, InvalidFieldsAreRefused) {
    // Each row breaks a single field and keeps the others valid, so a refusal points to that
    // field. The columns run from year to millisecond.
    const int cases[][7] = {{2023, 2, 29, 0, 0, 0, 0},   {2020, 13, 1, 0, 0, 0, 0},
                            {2020, 0, 1, 0, 0, 0, 0},    {0, 1, 1, 0, 0, 0, 0},
                            {10000, 1, 1, 0, 0, 0, 0},   {2020, 1, 1, 24, 0, 0, 0},
                            {2020, 1, 1, 0, 60, 0, 0},   {2020, 1, 1, 0, 0, 60, 0},
                            {2020, 1, 1, 0, 0, 0, 1000}, {2020, 4, 31, 0, 0, 0, 0}};
    for (const auto& f : cases) {
        EXPECT_FALSE(DateTime::TryCreate(f[0], f[1], f[2], f[3], f[4], f[5], f[6]))
            << f[0] << "-" << f[1] << "-" << f[2] << " " << f[3] << ":" << f[4] << ":" << f[5];
    }
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // The 64-bit type picks the constructor that takes ticks.
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), std::out_of_range);
}

TEST(DateTime, CalendarHelpers) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // A year divisible by 100 is a leap year only if 400 divides it too, so 1900 is not one and
    // 2000 is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    // An invalid month gives 0 days and does not throw.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DateTime(2020, 1, 1).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfYear(), 60);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, AdditionRollsOverTheCalendarAndKeepsTheKind) {
    DateTime start(2024, 2, 28, 23, 59, 30, DateTimeKind::Local);
    DateTime later = start.AddSeconds(45);
    // Half a minute is left of the day, so 45 seconds reach 00:00:15 on the leap day. The expected
    // value has no kind, because equality ignores it, so the kind is checked separately.
    EXPECT_EQ(later, DateTime(2024, 2, 29, 0, 0, 15));
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.AddDays(1).Day(), 29);
    EXPECT_EQ(start.AddDays(2).Month(), 3);
    EXPECT_EQ(start.AddHours(-24).Day(), 27);
    // Adding 90 seconds to 23:59:30 gives exactly 00:01:00.
    EXPECT_EQ(start.AddMinutes(1.5).Second(), 0);
    EXPECT_EQ(start.AddMilliseconds(250).Millisecond(), 250);
    EXPECT_EQ(start.Add(TimeSpan(1, 0, 0)).Hour(), 0);
}

TEST(DateTime, FractionalAdditionsKeepWholeTicks) {
    DateTime start(2020, 1, 1);
    EXPECT_EQ(start.AddSeconds(0.5).Ticks() - start.Ticks(), 5'000'000);
    // This is a tenth of a tick and is dropped, while 0.0001 milliseconds further down is exactly
    // one tick.
    EXPECT_EQ(start.AddSeconds(1e-8).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddSeconds(-0.25).Ticks() - start.Ticks(), -2'500'000);
    EXPECT_EQ(start.AddMilliseconds(0.0001).Ticks() - start.Ticks(), 1);
}

// The member pointer lets one test body serve the different Add methods.
struct FractionCase {
    const char* name;
    DateTime (DateTime::*add)(double) const;
    double units;
    int64_t ticks;  // added to the start
};

class DateTimeFractionTable : public testing::TestWithParam<FractionCase> {};

// The whole units are added exactly and only then the fraction, truncated toward zero: the
// large values show the ticks that scaling the whole number at once in a double would lose,
// and a negative fraction truncates up.
TEST_P(DateTimeFractionTable, AddsWholeUnitsThenTheTruncatedFraction) {
    const FractionCase& c = GetParam();
    const DateTime start(2000, 1, 1);
    // The inner parentheses are required, because a call binds more tightly than the member
    // pointer operator.
    EXPECT_EQ(((start.*c.add)(c.units) - start).Ticks(), c.ticks);
}

// For the days, 1,000,000 whole days are exact and the fraction adds 259,200,000,040 ticks; the
// last 40 come from the double nearest to 1,000,000.3, not from an error in the sum. In the
// negative milliseconds, -1.5 ticks become -1, and 2.99999999 seconds lose nine tenths of a tick.
INSTANTIATE_TEST_SUITE_P(
    Units, DateTimeFractionTable,
    testing::Values(FractionCase{"Days", &DateTime::AddDays, 1'000'000.3, 864'000'259'200'000'040},
                    FractionCase{"Hours", &DateTime::AddHours, 2'400'000.7, 86'400'025'200'000'006},
                    FractionCase{"Minutes", &DateTime::AddMinutes, 123'456'789.77,
                                 74'074'073'861'999'997},
                    FractionCase{"NegativeHours", &DateTime::AddHours, -1.5, -54'000'000'000},
                    FractionCase{"NegativeMilliseconds", &DateTime::AddMilliseconds, -0.00015, -1},
                    FractionCase{"Seconds", &DateTime::AddSeconds, 2.99999999, 29'999'999}),
    [](const testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

TEST(DateTime, AdditionSaturatesAtTheRangeEnds) {
    EXPECT_EQ(DateTime::MaxValue.AddSeconds(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime(2020, 1, 1).AddDays(1e12), DateTime::MaxValue);
    // This value would overflow a plain 64-bit conversion of sign and lies far below the range, so
    // the limit has to be tested without such a step.
    EXPECT_EQ(DateTime(2020, 1, 1).AddTicks(INT64_MIN), DateTime::MinValue);
    EXPECT_EQ(DateTime(2020, 1, 1).Add(TimeSpan::MaxValue), DateTime::MaxValue);
}

TEST(DateTime, SubtractionAndComparisonUseTicksAlone) {
    DateTime a(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2020, 1, 1, 0, 2, 30, DateTimeKind::Local);
    EXPECT_DOUBLE_EQ((b - a).TotalSeconds(), 150.0);
    EXPECT_DOUBLE_EQ((a - b).TotalSeconds(), -150.0);
    EXPECT_EQ(b - TimeSpan::FromSeconds(150), a);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    // Same ticks with different kinds compare equal, and no zone conversion takes place.
    EXPECT_EQ(a, DateTime::SpecifyKind(a, DateTimeKind::Local));
    EXPECT_EQ((DateTime::MaxValue - DateTime::MinValue).Ticks(), DateTime::MAX_TICKS);
}

TEST(DateTime, DateAndTimeOfDay) {
    DateTime value(2021, 6, 15, 13, 45, 10, 500, DateTimeKind::Utc);
    EXPECT_EQ(value.Date(), DateTime(2021, 6, 15));
    // Cutting off the time of day must not lose the kind.
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 10, 500));
}

TEST(DateTime, ToStringForLogs) {
    EXPECT_EQ(DateTime(2021, 6, 5, 3, 4, 9, 7).ToString(), "2021-06-05 03:04:09.007");
    EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01 00:00:00.000");
}

TEST(DateTime, ZoneConversions) {
    FixedTimeZone india(TimeSpan(5, 30, 0));
    DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime(india);
    EXPECT_EQ(local, DateTime(2020, 1, 1, 5, 30, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A value that is already local is returned as it is. Adding the offset again would give
    // 11:00.
    EXPECT_EQ(local.ToLocalTime(india), local);
    DateTime back = local.ToUniversalTime(india);
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // A value without a kind is read as local time here, so midnight less 5:30 falls on the
    // previous evening.
    EXPECT_EQ(DateTime(2020, 1, 1).ToUniversalTime(india), DateTime(2019, 12, 31, 18, 30, 0));
    // Taking the offset from the first tick would go below the range, so the result stays at the
    // end of it, as does the last tick moved forwards.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(india), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(india), DateTime::MaxValue);
}

struct BinaryCase {
    const char* name;
    DateTime value;
    int64_t offsetHours10;  // the zone's offset in tenths of an hour
    int64_t binary;
};

class DateTimeBinary : public testing::TestWithParam<BinaryCase> {};

TEST_P(DateTimeBinary, EncodesAndDecodesKnownValues) {
    const BinaryCase& c = GetParam();
    // The offset is given in tenths so that half hours stay integers: 55 becomes 5.5 hours and -80
    // becomes -8 hours.
    FixedTimeZone zone(TimeSpan(c.offsetHours10 * HOUR / 10));
    EXPECT_EQ(c.value.ToBinary(zone), c.binary);
    DateTime back = DateTime::FromBinary(c.binary, zone);
    EXPECT_EQ(back.Ticks(), c.value.Ticks());
    EXPECT_EQ(back.Kind(), c.value.Kind());
}

const DateTime NEW_YEAR_2020(2020, 1, 1);
const DateTime NEW_YEAR_2020_UTC(2020, 1, 1, DateTimeKind::Utc);
const DateTime NEW_YEAR_2020_LOCAL(2020, 1, 1, DateTimeKind::Local);

// UTC sets bit 62, which adds 4,611,686,018,427,387,904 to the ticks. Local sets bit 63, making
// the number negative, and stores UTC ticks: 5.5 hours east lowers the value by 198,000,000,000. A
// local time whose UTC ticks fall below zero wraps within the lower 62 bits, as in MinLocalEast,
// and MaxLocalWest stores ticks beyond the maximum without clamping. Both must decode to the
// original.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, DateTimeBinary,
    testing::Values(
        BinaryCase{"Unspecified", NEW_YEAR_2020, 55, 637'134'336'000'000'000},
        BinaryCase{"Utc", NEW_YEAR_2020_UTC, 55, 5'248'820'354'427'387'904},
        BinaryCase{"LocalAtUtc", NEW_YEAR_2020_LOCAL, 0, -8'586'237'700'854'775'808},
        BinaryCase{"LocalEastOfUtc", NEW_YEAR_2020_LOCAL, 55, -8'586'237'898'854'775'808},
        BinaryCase{"LocalWestOfUtc", NEW_YEAR_2020_LOCAL, -80, -8'586'237'412'854'775'808},
        BinaryCase{"MinLocalEast", DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local),
                   10, -4'611'686'054'427'387'904},
        BinaryCase{"EarlyLocalEast", DateTime(1, 1, 1, 0, 30, 0, DateTimeKind::Local), 10,
                   -4'611'686'036'427'387'904},
        BinaryCase{"MaxLocalWest", DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local),
                   -50, -6'067'992'880'854'775'809},
        BinaryCase{"MinUnspecified", DateTime::MinValue, 0, 0}),
    [](const testing::TestParamInfo<BinaryCase>& info) { return info.param.name; });

TEST(DateTime, BinaryKindBits) {
    FixedTimeZone zone;
    auto kindBits = [&](DateTimeKind kind) {
        // The cast to unsigned makes the shift fill with zeros. A local value is negative, and a
        // signed shift would spread its sign bit.
        return static_cast<uint64_t>(DateTime(2020, 1, 1, kind).ToBinary(zone)) >> 62;
    };
    EXPECT_EQ(kindBits(DateTimeKind::Unspecified), 0u);
    EXPECT_EQ(kindBits(DateTimeKind::Utc), 1u);
    EXPECT_EQ(kindBits(DateTimeKind::Local), 2u);
}

// The stored form holds UTC ticks, so noon at 5:30 east is read as 06:30 in a zone without offset.
TEST(DateTime, LocalBinaryReadInAnotherZoneKeepsTheInstant) {
    FixedTimeZone india(TimeSpan(5, 30, 0));
    FixedTimeZone london;
    int64_t binary = DateTime(2020, 1, 1, 12, 0, 0, DateTimeKind::Local).ToBinary(india);
    DateTime there = DateTime::FromBinary(binary, london);
    EXPECT_EQ(there, DateTime(2020, 1, 1, 6, 30, 0));
    EXPECT_EQ(there.Kind(), DateTimeKind::Local);
}

TEST(DateTime, LocalBinaryJustBeforeTickZeroWrapsIntoTheFirstDay) {
    FixedTimeZone utc;
    // Minus one hour is written as it wraps in 62 bits, with the local bit on top.
    int64_t oneHourBeforeZero =
        static_cast<int64_t>((0x4000'0000'0000'0000ull - HOUR) | 0x8000'0000'0000'0000ull);
    DateTime value = DateTime::FromBinary(oneHourBeforeZero, utc);
    // One hour before zero cannot be represented, so a whole day is added and 23:00 on the first
    // day comes out.
    EXPECT_EQ(value, DateTime(1, 1, 1, 23, 0, 0));
}

TEST(DateTime, BinaryOutsideTheRangeIsRefused) {
    FixedTimeZone utc;
    // The first three go one tick past the maximum under each kind, and the last fills the 62 tick
    // bits. The zone has no offset, so nothing can bring the local value back into range.
    const int64_t cases[] = {
        DateTime::MAX_TICKS + 1,
        static_cast<int64_t>(0x4000'0000'0000'0000ull | (DateTime::MAX_TICKS + 1)),
        static_cast<int64_t>(0x8000'0000'0000'0000ull | (DateTime::MAX_TICKS + 1)),
        static_cast<int64_t>(0x3FFF'FFFF'FFFF'FFFFull),
    };
    for (int64_t binary : cases) {
        EXPECT_FALSE(DateTime::TryFromBinary(binary, utc)) << binary;
        // Bad binary data throws invalid_argument, while the constructors throw out_of_range.
        EXPECT_THROW(DateTime::FromBinary(binary, utc), std::invalid_argument) << binary;
    }
}

// Central European rules for 2024: +1 h, and +2 h from 31 March 01:00 UTC to 27 October 01:00 UTC.
class SummerTimeZone : public TimeZone {
  public:
    // Working from UTC ticks leaves no ambiguity. The start belongs to summer and the end does
    // not, so at exactly 01:00 UTC on 27 October the offset is already one hour.
    ZoneOffset OffsetAtUtc(int64_t utcTicks) const override {
        bool summer = utcTicks >= DateTime(2024, 3, 31, 1, 0, 0).Ticks() &&
                      utcTicks < DateTime(2024, 10, 27, 1, 0, 0).Ticks();
        return {TimeSpan(summer ? 2 : 1, 0, 0), summer};
    }
};

// Builds the expected local encoding by hand from UTC ticks and the local bit, ignoring the kind
// of its argument.
int64_t LocalBinaryOfUtc(const DateTime& utc) {
    return static_cast<int64_t>(static_cast<uint64_t>(utc.Ticks()) | 0x8000'0000'0000'0000ull);
}

// At 00:30 UTC the offset is 2 hours and at 01:30 UTC it is 1 hour, so both instants show 02:30 on
// the clock.
TEST(DateTime, RepeatedHourRoundTripsBothPasses) {
    SummerTimeZone zone;
    DateTime firstPassUtc(2024, 10, 27, 0, 30, 0);
    DateTime secondPassUtc(2024, 10, 27, 1, 30, 0);
    DateTime wallClock(2024, 10, 27, 2, 30, 0);
    for (const DateTime& utc : {firstPassUtc, secondPassUtc}) {
        DateTime local = DateTime::FromBinary(LocalBinaryOfUtc(utc), zone);
        EXPECT_EQ(local, wallClock);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // Ticks and kind are the same for both passes, so the value must also remember which pass
        // it came from. Otherwise the first would be written back an hour late.
        EXPECT_EQ(local.ToBinary(zone), LocalBinaryOfUtc(utc)) << utc.ToString();
        EXPECT_EQ(local.ToUniversalTime(zone), utc);
    }
}

TEST(DateTime, RepeatedOrSkippedWallClockTimesUseStandardTime) {
    SummerTimeZone zone;
    DateTime repeated(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);
    // A value built from fields carries no such memory, so 02:30 is taken at the standard offset
    // of one hour.
    EXPECT_EQ(repeated.ToBinary(zone), LocalBinaryOfUtc(DateTime(2024, 10, 27, 1, 30, 0)));
    DateTime skipped(2024, 3, 31, 2, 30, 0, DateTimeKind::Local);
    // The clock jumps from 02:00 to 03:00 on this day, so 02:30 does not exist. It is still
    // accepted and read at one hour.
    EXPECT_EQ(skipped.ToBinary(zone), LocalBinaryOfUtc(DateTime(2024, 3, 31, 1, 30, 0)));
    DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToBinary(zone), LocalBinaryOfUtc(DateTime(2024, 7, 1, 10, 0, 0)));
}

TEST(DateTime, UtcToLocalInTheRepeatedHourRoundTrips) {
    SummerTimeZone zone;
    DateTime firstPass(2024, 10, 27, 0, 15, 0, DateTimeKind::Utc);
    DateTime local = firstPass.ToLocalTime(zone);
    EXPECT_EQ(local, DateTime(2024, 10, 27, 2, 15, 0));
    // Converting from UTC must record the pass as decoding does. With the standard offset, 02:15
    // would return as 01:15 UTC and not 00:15.
    EXPECT_EQ(local.ToUniversalTime(zone), firstPass);
}

}  // namespace
}  // namespace engine
