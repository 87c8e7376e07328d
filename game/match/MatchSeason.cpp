/*
 * Answers two questions about the current fixture, its target and its opponent. Each asks the live
 * season relay first and reads the stored season only when there is no relay.
 */
#include "game/match/MatchSeason.h"

#include "game/persistence/SeasonPreferences.h"
#include "game/roster/NationalityHelper.h"
#include "game/season/MatchProgressionRelay.h"

namespace {

// MatchNo counts from 1; -1 when it names no fixture of the lists.
int FixtureIndex(const MatchProgressionSaveStructure& season, size_t listSize) {
    int index = season.MatchNo - 1;
    // With five entries, MatchNo 1 gives index 0 and MatchNo 6 gives -1. The size is passed in
    // because targets and nations are separate lists.
    return index >= 0 && static_cast<size_t>(index) < listSize ? index : -1;
}

int StoredTarget() {
    MatchProgressionSaveStructure season = SeasonPreferences::Read();
    int index = FixtureIndex(season, season.MatchTargetList.size());
    return index < 0 ? MatchSeason::FALLBACK_TARGET : season.MatchTargetList[index];
}

Nationality StoredOpponent() {
    MatchProgressionSaveStructure season = SeasonPreferences::Read();
    int index = FixtureIndex(season, season.MatchNationPool.size());
    return index < 0 ? Nationality::None
                     : NationalityHelper::StringToNationality(season.MatchNationPool[index]);
}

}  // namespace

int MatchSeason::FetchMatchTarget() {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    if (!relay)
        return StoredTarget();
    const Match* match = relay->CurrentMatch();
    // With a relay present, a missing match or a target of 0 or less gives 120; the stored season
    // is not consulted.
    return match && match->MatchTarget > 0 ? match->MatchTarget : FALLBACK_TARGET;
}

Nationality MatchSeason::Opponent() {
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    return relay ? relay->CurrentOpponent() : StoredOpponent();
}
