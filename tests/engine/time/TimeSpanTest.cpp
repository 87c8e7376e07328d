// Components, totals, conversions and saturation of TimeSpan.
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Checks TimeSpan as a signed count of 100 ns ticks: how it splits into components, reads out as
// fractional totals, and is built from doubles. Results that do not fit are expected to stop at
// MinValue or MaxValue instead of wrapping. The tests are independent and share no state.
TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    TimeSpan span(1, 2, 3, 4, 567);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    // The minus sign goes to each component checked, giving -1 day and -4 seconds, not -2 days
    // with a positive remainder.
    TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -567);
    EXPECT_EQ(negative.Duration(), span);
}

TEST(TimeSpan, Totals) {
    TimeSpan span(0, 1, 30, 0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 5'400'000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    // A single constructor argument is a tick count, so 1 means 100 ns.
    EXPECT_DOUBLE_EQ(TimeSpan(1).TotalSeconds(), 1e-7);
}

// One row of the conversion table: the factory under test, its argument and the exact tick count
// expected.
struct FromCase {
    double value;
    TimeSpan (*from)(double);
    int64_t ticks;
};

TEST(TimeSpan, ConversionsKeepWholeTicks) {
    // At 10,000,000 ticks a second, 1.5 s gives 15,000,000, while 0.00000001 s is a tenth of a
    // tick and comes out as 0.
    const FromCase cases[] = {
        {1.5, &TimeSpan::FromSeconds, 15'000'000},   {-0.25, &TimeSpan::FromSeconds, -2'500'000},
        {0.00000001, &TimeSpan::FromSeconds, 0},     {2.5, &TimeSpan::FromMilliseconds, 25'000},
        {1.0, &TimeSpan::FromMinutes, 600'000'000},  {0.5, &TimeSpan::FromHours, 18'000'000'000},
        {1.0, &TimeSpan::FromDays, 864'000'000'000},
    };
    for (const FromCase& c : cases) {
        EXPECT_EQ(c.from(c.value).Ticks(), c.ticks) << c.value;
    }
}

TEST(TimeSpan, OutOfRangeValuesSaturate) {
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    // NaN has no side to saturate towards, so it maps to zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
}

TEST(TimeSpan, ArithmeticAndOrder) {
    TimeSpan a = TimeSpan::FromSeconds(90);
    TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan(0, 2, 0));
    EXPECT_EQ(b - a, -TimeSpan(0, 1, 0));
    EXPECT_LT(b, a);
    EXPECT_EQ(TimeSpan(0, 0, 0), TimeSpan::Zero);
}

}  // namespace
}  // namespace engine
