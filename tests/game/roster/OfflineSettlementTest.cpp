// The seconds paid for time away: never twice, never beyond a campaign's end, never for a clock
// moved back; and the end time a campaign can truly have.
#include "game/roster/OfflineSettlement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The fixed moment the tables count from. Their times are seconds relative to it, so a negative
// number lies before the exit.
const DateTime EXIT(2026, 3, 1, 12, 0, 0, DateTimeKind::Local);

DateTime At(double seconds) {
    return EXIT.AddSeconds(seconds);
}

struct SettlementCase {
    const char* label;
    double end;
    double now;
    // Seconds after the exit already paid, or no value for never.
    double paid;
    // A flag is needed because every number, 0 included, is a real moment. Never is passed on as a
    // default DateTime.
    bool paidNever;
    int64_t seconds;
};

class SecondsToPayTest : public testing::TestWithParam<SettlementCase> {};

TEST_P(SecondsToPayTest, PaysFromTheLaterOfExitAndPaidToTheEarlierOfEndAndNow) {
    const SettlementCase& c = GetParam();
    const DateTime paid = c.paidNever ? DateTime() : At(c.paid);
    // The span runs from the later of exit and paid to the earlier of end and now. With end 100,
    // now 300 and paid 70, it is 100 - 70 = 30 seconds.
    EXPECT_EQ(OfflineSettlement::SecondsToPay(EXIT, At(c.end), At(c.now), paid), c.seconds);
}

constexpr double TEN_YEARS = 10 * 365.25 * 24 * 3600;

// A span that comes out negative pays 0: with now 20 and paid 50 it would be -30. A fraction is
// dropped, so 40.9 pays 40. A paid time of -500 lies before the exit, so the count starts at the
// exit and gives 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondsToPayTest,
    testing::Values(SettlementCase{"RestartMidCampaign", 100, 40, 0, true, 40},
                    SettlementCase{"AnHourLaterPaysToTheEnd", 100, 3600, 0, true, 100},
                    SettlementCase{"ClockMovedBack", 100, -3600, 0, true, 0},
                    SettlementCase{"ClockMovedBackPastPaid", 100, 20, 50, false, 0},
                    SettlementCase{"TenYearsForward", 100, TEN_YEARS, 0, true, 100},
                    SettlementCase{"ReturnFromMatchAfterTicksPaid", 100, 90, 70, false, 20},
                    SettlementCase{"ReturnFromMatchAfterItEnded", 100, 300, 70, false, 30},
                    SettlementCase{"SecondReturnPaysNothingMore", 100, 300, 100, false, 0},
                    SettlementCase{"PaidBeforeTheExitCountsFromTheExit", 100, 40, -500, false, 40},
                    SettlementCase{"WholeSecondsOnly", 100, 40.9, 0, true, 40},
                    SettlementCase{"EndedBeforeTheExit", -10, 60, 0, true, 0}),
    [](const auto& info) { return std::string(info.param.label); });

struct CapCase {
    const char* label;
    double end;
    double began;
    bool beganNever;
    double now;
    double expected;
};

class CappedEndTest : public testing::TestWithParam<CapCase> {};

TEST_P(CappedEndTest, NoCampaignOutlastsItsDuration) {
    const CapCase& c = GetParam();
    const DateTime began = c.beganNever ? DateTime() : At(c.began);
    // The duration is 150 seconds. A campaign begun at 500 may end at 650, while one with no known
    // beginning may end no later than 150 after the exit.
    EXPECT_EQ(OfflineSettlement::CappedEnd(At(c.end), began, EXIT, At(c.now), 150), At(c.expected));
}

// When now lies before the exit, the time left is carried over to the new clock. An end at 100
// leaves 100 seconds, so with now at -3600 the end becomes -3500. An end at 650 would leave more
// than a duration, so it is cut to 150 and gives -3450.
INSTANTIATE_TEST_SUITE_P(
    Cases, CappedEndTest,
    testing::Values(CapCase{"HonestEndStays", 100, 0, true, 40, 100},
                    CapCase{"TamperedEndCappedAtExitPlusDuration", 1e6, 0, true, 40, 150},
                    CapCase{"BegunAfterTheExitKeepsItsEnd", 650, 500, false, 600, 650},
                    CapCase{"ClockMovedBackKeepsWhatWasLeftAtTheExit", 100, 0, true, -3600, -3500},
                    CapCase{"ClockMovedBackAfterBuyingLeavesAtMostADuration", 650, 500, false,
                            -3600, -3450}),
    [](const auto& info) { return std::string(info.param.label); });

// The campaign ended 10 seconds before the exit. Moving the clock back an hour puts now before
// that end, so an end left as it was would bring the campaign back to life.
TEST(CappedEndTest, ACampaignOverAtTheExitStaysOverWhenTheClockMovesBack) {
    const DateTime now = At(-3600);
    const DateTime end = OfflineSettlement::CappedEnd(At(-10), DateTime(), EXIT, now, 150);
    EXPECT_LT(end, now);
}

struct UnknownExitCase {
    const char* label;
    // The exit time as the save holds it.
    int64_t binary;
};

class UnknownExitTest : public testing::TestWithParam<UnknownExitCase> {};

// The resumption's own steps, with the exit read from the save as the loader reads it.
TEST_P(UnknownExitTest, PaysNothingForTimeAwayFromAnExitThatIsNotKnown) {
    const UnknownExitCase& c = GetParam();
    // A stored value that is no valid time falls back to the default DateTime, so it takes the
    // same path as a stored zero.
    const DateTime exit = DateTime::TryFromBinary(c.binary).value_or(DateTime());
    const DateTime now = At(3600);
    const DateTime end = OfflineSettlement::CappedEnd(At(1e6), DateTime(), exit, now, 150);
    // Nothing was paid in this run yet: the exit is the only start the span could have.
    EXPECT_EQ(OfflineSettlement::SecondsToPay(exit, end, now, exit), 0);
    // The end asked for is far ahead at 1e6, yet without a known exit the campaign may still run
    // for at most its duration from now.
    EXPECT_LE(end, now.AddSeconds(150));
}

// Zero is the plain unknown exit, and the two extremes of the integer check that no stored number
// makes the loader or the settlement pay.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownExitTest,
    testing::Values(UnknownExitCase{"ZeroTicks", 0},
                    UnknownExitCase{"SmallestInt64", std::numeric_limits<int64_t>::min()},
                    UnknownExitCase{"Unreadable", std::numeric_limits<int64_t>::max()}),
    [](const auto& info) { return std::string(info.param.label); });

struct StoredExitCase {
    const char* label;
    bool ticking;
    // Seconds after the exit the campaign is paid up to, or no value for never.
    double paid;
    bool paidNever;
    double now;
    double stored;
};

class ExitToStoreTest : public testing::TestWithParam<StoredExitCase> {};

TEST_P(ExitToStoreTest, StoresOnlyTimeThatIsPaid) {
    const StoredExitCase& c = GetParam();
    const DateTime paid = c.paidNever ? DateTime() : At(c.paid);
    // While the campaign ticks, now is stored. Otherwise it is the last paid moment: with paid 10
    // and now 40, storing 10 leaves the 30 unpaid seconds to be settled on return.
    EXPECT_EQ(OfflineSettlement::ExitToStore(At(c.now), c.ticking, paid), At(c.stored));
}

// Now is also stored when there is no usable paid moment: either nothing was ever paid, or the
// paid moment, 90, lies ahead of a clock that reads 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitToStoreTest,
    testing::Values(StoredExitCase{"TickingInTheMenuStoresNow", true, 10, false, 40, 40},
                    StoredExitCase{"InTheStadiumStoresTheLastPaidMoment", false, 10, false, 40, 10},
                    StoredExitCase{"NeverPaidStoresNow", false, 0, true, 40, 40},
                    StoredExitCase{"PaidAheadOfAClockMovedBackStoresNow", false, 90, false, 40,
                                   40}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
