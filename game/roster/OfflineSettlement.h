// The rules that keep earnings for time away exact: no second paid twice, none paid that a
// campaign did not run, nothing for a clock moved back, nothing from an unknown start.
#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>

class OfflineSettlement {
  public:
    // Whole seconds from the later of the exit and the moment already paid up to the earlier of
    // the campaign's end and now; 0 when that span is empty or negative, and 0 when neither the
    // exit nor the moment paid up to is known (a default moment): a span needs its start.
    static int64_t SecondsToPay(engine::DateTime exit, engine::DateTime end, engine::DateTime now,
                                engine::DateTime paidUntil);
    // A campaign runs one duration from its start. One loaded from the save began at most one
    // duration before the exit; one begun in this run, at `began`. With the clock moved back
    // before the exit a campaign keeps what it had left at the exit, and one over by then stays
    // over. Nothing has more than a duration left. A default moment is unknown and caps nothing.
    static engine::DateTime CappedEnd(engine::DateTime end, engine::DateTime began,
                                      engine::DateTime exit, engine::DateTime now,
                                      int durationSeconds);
    // The exit a save stores: now while the ticker pays; otherwise the moment the campaign is
    // paid up to (never later than now), so a kill outside the menu leaves the unpaid time to
    // the next start. An unknown moment stores now.
    static engine::DateTime ExitToStore(engine::DateTime now, bool ticking,
                                        engine::DateTime paidUpTo);
};
