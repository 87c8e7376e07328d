// One ball's outcome as the match announces it, naming the batsman on strike.
#pragma once

#include <cstdint>

struct InGamePlayer;

// A run event's value equals its runs.
enum class MatchEvent : int32_t {
    ZeroRun = 0,
    OneRun = 1,
    TwoRun = 2,
    FourRun = 4,
    SixRun = 6,
    Out = 7,
};

struct MatchEventToPlayer {
    MatchEvent Event = MatchEvent::ZeroRun;
    // The lineup owns the copies for the whole match; only the performance is read from it.
    const InGamePlayer* PlayerRef = nullptr;
};
