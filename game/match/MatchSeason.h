// What the match reads of the season: the fixture's target and opponent. The season state comes
// from the run's season relay; without one (a stadium opened on its own) the season preference
// keys stand in.
#pragma once

#include "game/roster/RosterTypes.h"

class MatchSeason {
  public:
    // A target for a season that has no fixture to read (a match opened on its own).
    static constexpr int FALLBACK_TARGET = 120;

    static int FetchMatchTarget();
    // The nation of fixture MatchNo; None when the season has no such fixture.
    static Nationality Opponent();
};
