// What a match does to each player of the XI: a bonus or penalty for how he played, a chance of
// a new or worse injury, the confidence an injury costs, and all of it written to the saved
// player.
#pragma once

#include "game/roster/InGamePlayer.h"
#include "game/roster/RosterTypes.h"

class Team;

class TeamReportRules {
  public:
    static constexpr int FIFTY = 50;
    static constexpr int FIRST_OVER_BALLS = 5;

    // More than fifty runs +5; else out within the first over's balls -5; else not batted -1;
    // else +1.
    static ConfidenceVariance PerformanceFactor(const InGamePlayer& player);
    static ConfidenceVariance InjuryPenalty(PlayerInjuryLevel level);
    // Out while playing aggressively: 4 draws in 10 keep the level, otherwise an uninjured player
    // draws any level and an injured one worsens by one. Not batted: unchanged, no draw. Else 8
    // draws in 10 keep the level, otherwise it worsens by one. LevelThree never changes.
    static PlayerInjuryLevel InjuryAfterMatch(const InGamePlayer& player);
    // The confidence moved by the factor and held to the player's range; the new value.
    static int ApplyConfidenceChange(InGamePlayer& player, ConfidenceVariance factor);
    // The performance factor and then the penalty of the player's injury, each held to the
    // range; the performance factor applied.
    static ConfidenceVariance ApplyMatchToConfidence(InGamePlayer& player);
    // The first player of the XI with the copy's name gets its confidence and injury; false
    // when the XI has no such player.
    static bool WriteBack(const InGamePlayer& player, Team& team);
};
