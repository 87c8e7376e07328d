// The team report's confidence and injury changes.
#include "game/season/TeamReportRules.h"

#include "engine/core/Random.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"

#include <algorithm>

namespace {

constexpr int AGGRESSIVE_SAFE_DRAWS = 4;
constexpr int CALM_SAFE_DRAWS = 8;
constexpr int DRAWS = 10;
constexpr int LEVELS = static_cast<int>(PlayerInjuryLevel::COUNT);

// Adds one to the enum's number, so the levels must stay consecutive and in order of severity,
// with LevelThree the last before COUNT.
PlayerInjuryLevel Worse(PlayerInjuryLevel level) {
    return level == PlayerInjuryLevel::LevelThree
               ? level
               : static_cast<PlayerInjuryLevel>(static_cast<int>(level) + 1);
}

}  // namespace

// The first matching test wins, so the order matters. Exactly 50 runs is not enough for the bonus,
// and a batter out without facing a ball still counts as out in the first over.
ConfidenceVariance TeamReportRules::PerformanceFactor(const InGamePlayer& player) {
    if (player.TotalRunsMade > FIFTY)
        return ConfidenceVariance::ScoringMoreThan50Runs;
    if (player.BallsPlayed <= FIRST_OVER_BALLS &&
        player.playerBattingStatus == PlayerBattingStatus::Out)
        return ConfidenceVariance::FirstOverOut;
    if (player.playerBattingStatus == PlayerBattingStatus::OffField)
        return ConfidenceVariance::NotPlayingPenalty;
    return ConfidenceVariance::ParticipationReward;
}

ConfidenceVariance TeamReportRules::InjuryPenalty(PlayerInjuryLevel level) {
    switch (level) {
        case PlayerInjuryLevel::LevelOne:
            return ConfidenceVariance::InjuryLevel1;
        case PlayerInjuryLevel::LevelTwo:
            return ConfidenceVariance::InjuryLevel2;
        case PlayerInjuryLevel::LevelThree:
            return ConfidenceVariance::InjuryLevel3;
        default:
            return ConfidenceVariance::NoInjury;
    }
}

PlayerInjuryLevel TeamReportRules::InjuryAfterMatch(const InGamePlayer& player) {
    const PlayerInjuryLevel level = player.InjuryLevel;
    if (player.playedAggressiveOnOutEvent) {
        // Draws 0 to 3 keep the level and 4 to 9 go on to the injury.
        if (engine::Random::Range(0, DRAWS) < AGGRESSIVE_SAFE_DRAWS)
            return level;
        // NoInjury is among the levels drawn, so an uninjured player can still come away unhurt.
        if (level == PlayerInjuryLevel::NoInjury)
            return static_cast<PlayerInjuryLevel>(engine::Random::Range(0, LEVELS));
        return Worse(level);
    }
    if (player.playerBattingStatus == PlayerBattingStatus::OffField)
        return level;
    if (engine::Random::Range(0, DRAWS) < CALM_SAFE_DRAWS)
        return level;
    return Worse(level);
}

// The factor's enum value is itself the number of points added. A maximum below the minimum is
// raised to it, because std::clamp needs ordered bounds: with 10 and 5 the result is 10.
int TeamReportRules::ApplyConfidenceChange(InGamePlayer& player, ConfidenceVariance factor) {
    player.Confidence =
        std::clamp(player.Confidence + static_cast<int>(factor), player.MinConfidenceRef,
                   std::max(player.MinConfidenceRef, player.MaxConfidenceRef));
    return player.Confidence;
}

// The two steps are held to the range separately, which changes the result: with a maximum of 100,
// 98 plus 5 stops at 100, and a penalty of 3 then leaves 97, where one sum would give 100. The
// penalty uses the injury level the player has at the time of the call.
ConfidenceVariance TeamReportRules::ApplyMatchToConfidence(InGamePlayer& player) {
    const ConfidenceVariance factor = PerformanceFactor(player);
    ApplyConfidenceChange(player, factor);
    ApplyConfidenceChange(player, InjuryPenalty(player.InjuryLevel));
    return factor;
}

bool TeamReportRules::WriteBack(const InGamePlayer& player, Team& team) {
    auto it = std::find_if(team.playingXI.begin(), team.playingXI.end(),
                           [&](const Player* p) { return p->playerName == player.Name; });
    if (it == team.playingXI.end())
        return false;
    (*it)->playerCurrentConfidence = static_cast<float>(player.Confidence);
    (*it)->injuryLevel = player.InjuryLevel;
    return true;
}
