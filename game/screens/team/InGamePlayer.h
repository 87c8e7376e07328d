// The per-match copy of one XI player: what the lineup, the ball-by-ball controller and the
// after-match report read and change; the saved Player is written only by the report.
#pragma once

#include "game/roster/RosterTypes.h"

#include <cstdint>
#include <string>

enum class PlayerBattingStatus : int32_t {
    Out = 0,
    OffField = 1,
    OffStrike = 2,
    OnStrike = 3,
    COUNT = 4,  // the number of statuses, not a status
};

enum class PlayerBattingStratergy : int32_t {
    Safe = 0,
    Aggressive = 1,
};

struct InGamePlayer {
    std::string Name;
    float Performance = 0;
    PlayerBattingStatus playerBattingStatus = PlayerBattingStatus::OffField;
    int Confidence = 0;
    int BaseConfidenceRef = 0;
    int MinConfidenceRef = 0;
    int MaxConfidenceRef = 0;
    PlayerInjuryLevel InjuryLevel = PlayerInjuryLevel::NoInjury;
    PlayerBattingStratergy playerBattingStratergy = PlayerBattingStratergy::Safe;
    // Balls faced; the innings does not count them, so the report reads 0.
    int BallsPlayed = 0;
    bool playedAggressiveOnOutEvent = false;
    int TotalRunsMade = 0;
};
