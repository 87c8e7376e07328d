// The per-match copy of one XI player: what the lineup and the match change during an innings.
#pragma once

#include "game/roster/RosterTypes.h"

#include <cstdint>
#include <string>

class Player;

enum class PlayerBattingStatus : int32_t {
    Out = 0,
    OffField = 1,
    OffStrike = 2,
    OnStrike = 3,
    COUNT = 4
};

enum class PlayerBattingStratergy : int32_t { Safe = 0, Aggressive = 1 };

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
    int BallsPlayed = 0;
    bool playedAggressiveOnOutEvent = false;
    int TotalRunsMade = 0;

    // The copy made at the start of a match, in the order of the fields.
    static InGamePlayer From(Player& player);
};
