// Puts the season state at a given match of a given season, against the seven other nations, for
// tests that start part-way through a season.
#pragma once

#include "game/persistence/records/MatchProgressionSaveStructure.h"
#include "game/season/MatchProgressionRelay.h"

namespace season_test {

// With `targets`, each fixture also gets the target the season sets for it.
inline void PutSeasonAt(MatchProgressionRelay& relay, int season, int match, bool targets) {
    MatchProgressionSaveStructure stored;
    stored.SeasonNo = season;
    stored.MatchNo = match;
    for (const char* nation : {"Pakistan", "Australia", "West Indies", "England", "South Africa",
                               "New Zealand", "Afghanistan"}) {
        stored.MatchNationPool.push_back(nation);
        stored.MatchTargetList.push_back(0);
        stored.PlayerMatchScoreList.push_back(0);
        stored.WinStatusList.push_back(false);
    }
    relay.FromSaveStructure(stored);
    if (!targets)
        return;
    for (size_t i = 0; i < relay.MatchList.size(); ++i)
        relay.MatchList[i].MatchTarget = relay.TargetOf(static_cast<int>(i) + 1);
}

}  // namespace season_test
