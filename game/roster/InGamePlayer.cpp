/*
 * Fills a match copy from a roster player in one pass, cutting the confidence and its base to
 * whole numbers. Fields it does not set, such as the batting status and the run count, keep their
 * defaults.
 */
#include "game/roster/InGamePlayer.h"

#include "game/roster/Player.h"

InGamePlayer InGamePlayer::From(Player& player) {
    InGamePlayer copy;
    copy.Name = player.playerName;
    copy.Performance = player.playerPerformance;
    copy.Confidence = static_cast<int>(player.playerCurrentConfidence);
    // Computing the base refreshes the player's base, on which the range depends.
    copy.BaseConfidenceRef = static_cast<int>(player.PlayerPerformanceToBaseConfidenceConversion());
    copy.MinConfidenceRef = player.GetMinimumValueOfConfidenceRange();
    copy.MaxConfidenceRef = player.GetMaximumValueOfConfidenceRange();
    copy.InjuryLevel = player.injuryLevel;
    return copy;
}
