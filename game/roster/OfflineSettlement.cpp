// Seconds of earning for time away, and the end time a campaign can truly have.
#include "game/roster/OfflineSettlement.h"

#include <algorithm>

using engine::DateTime;
using engine::TimeSpan;

int64_t OfflineSettlement::SecondsToPay(DateTime exit, DateTime end, DateTime now,
                                        DateTime paidUntil) {
    const DateTime from = std::max(exit, paidUntil);
    if (from == DateTime())
        return 0;
    const DateTime to = std::min(end, now);
    if (to <= from)
        return 0;
    return (to - from).Ticks() / TimeSpan::TICKS_PER_SECOND;
}

DateTime OfflineSettlement::CappedEnd(DateTime end, DateTime began, DateTime exit, DateTime now,
                                      int durationSeconds) {
    const TimeSpan duration = TimeSpan::FromSeconds(durationSeconds);
    const DateTime start = std::max(began, exit);
    if (start != DateTime())
        end = std::min(end, start + duration);
    // A clock moved back before the exit: the campaign keeps only what it had left then, and
    // one that was over stays over.
    if (exit != DateTime() && now < exit)
        end = end > exit ? now + (end - exit) : now - TimeSpan(1);
    return std::min(end, now + duration);
}

DateTime OfflineSettlement::ExitToStore(DateTime now, bool ticking, DateTime paidUpTo) {
    if (ticking || paidUpTo == DateTime())
        return now;
    return std::min(paidUpTo, now);
}
