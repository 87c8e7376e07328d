#include "game/match/MatchSeason.h"

#include "game/persistence/SeasonPreferences.h"
#include "game/roster/NationalityHelper.h"

namespace {

// MatchNo counts from 1; -1 when it names no fixture of the lists.
int FixtureIndex(const MatchProgressionSaveStructure& season, size_t listSize) {
    int index = season.MatchNo - 1;
    return index >= 0 && static_cast<size_t>(index) < listSize ? index : -1;
}

}  // namespace

int MatchSeason::FetchMatchTarget() {
    MatchProgressionSaveStructure season = SeasonPreferences::Read();
    int index = FixtureIndex(season, season.MatchTargetList.size());
    return index < 0 ? FALLBACK_TARGET : season.MatchTargetList[index];
}

Nationality MatchSeason::Opponent() {
    MatchProgressionSaveStructure season = SeasonPreferences::Read();
    int index = FixtureIndex(season, season.MatchNationPool.size());
    return index < 0 ? Nationality::None
                     : NationalityHelper::StringToNationality(season.MatchNationPool[index]);
}
