#include "game/roster/InGamePlayer.h"

#include "game/roster/Player.h"

const char* PlayerBattingStatusName(PlayerBattingStatus status) {
    static constexpr const char* NAMES[] = {"Out", "OffField", "OffStrike", "OnStrike"};
    int i = static_cast<int>(status);
    return i >= 0 && i < 4 ? NAMES[i] : "COUNT";
}

const char* PlayerBattingStratergyName(PlayerBattingStratergy strategy) {
    return strategy == PlayerBattingStratergy::Aggressive ? "Aggressive" : "Safe";
}

const char* InjuryLevelName(PlayerInjuryLevel level) {
    static constexpr const char* NAMES[] = {"NoInjury", "LevelOne", "LevelTwo", "LevelThree"};
    int i = static_cast<int>(level);
    return i >= 0 && i < 4 ? NAMES[i] : "COUNT";
}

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
