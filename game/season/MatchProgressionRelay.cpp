// Season state, its targets and its save.
#include "game/season/MatchProgressionRelay.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SeasonPreferences.h"
#include "game/persistence/records/MatchProgressionSaveStructure.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/TeamsManager.h"
#include "game/season/SeasonAdvance.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;

namespace {

// Gives null when the teams manager does not exist yet, so a fixture can be rebuilt without its
// team.
Team* TeamOf(Nationality nationality) {
    const TeamsManager* teams = TeamsManager::Instance();
    return teams ? teams->GetTeamFromNationality(nationality) : nullptr;
}

}  // namespace

int MatchProgressionRelay::FetchMatchTarget() const {
    return TargetOf(MatchNo);
}

// The target grows with both numbers and stops at the cap. With the default settings, match 3 of
// season 2 gives 15 + 3 * 2 * 5 = 45, while match 6 of season 10 would give 315 and is held to
// 300.
int MatchProgressionRelay::TargetOf(int matchNo) const {
    return std::min(MAX_TARGET, BaseMatchScore + matchNo * SeasonNo * SeasonMatchScoreMultiplier);
}

bool MatchProgressionRelay::IsSeasonInProgress() const {
    return !MatchNationPool.empty() && !SeasonAdvance::IsSeasonOver(MatchNo, MaxMatches);
}

// MatchNo counts from 1 and the list from 0. After the last fixture MatchNo is one past the end,
// which gives null here. The pointer goes into MatchList, so it must not be kept across a load,
// which clears and refills the list.
Match* MatchProgressionRelay::CurrentMatch() {
    if (MatchNo < 1 || static_cast<size_t>(MatchNo) > MatchList.size())
        return nullptr;
    return &MatchList[static_cast<size_t>(MatchNo - 1)];
}

Nationality MatchProgressionRelay::CurrentOpponent() const {
    if (MatchNo < 1 || static_cast<size_t>(MatchNo) > MatchNationPool.size())
        return Nationality::None;
    return MatchNationPool[static_cast<size_t>(MatchNo - 1)];
}

// Moving MatchNo on closes the fixture: a second call writes to the next one, and after the last
// fixture it changes nothing and returns false. The result is only in memory until
// WriteToPreferences or Serialize runs.
bool MatchProgressionRelay::RecordResult(int playerMatchScore, bool winStatus) {
    Match* match = CurrentMatch();
    if (!match)
        return false;
    match->PlayerMatchScore = playerMatchScore;
    match->WinStatus = winStatus;
    ++MatchNo;
    return true;
}

void MatchProgressionRelay::WriteToPreferences() const {
    SeasonPreferences::Write(ToSaveStructure());
}

void MatchProgressionRelay::OnEnable() {
    Singleton::OnEnable();
    // Enabling can happen repeatedly, so the check keeps a single entry. The callback holds this
    // object's address, which is why the entry has to be gone before the object is.
    if (!SaveSystem::AddToRegistry.Contains(this))
        SaveSystem::AddToRegistry.Add(this,
                                      [this](HashSet<ISaveable*>& r) { AddToSaveRegistry(r); });
}

// Stays a saveable while disabled, as quitting saves, but never once it is gone.
void MatchProgressionRelay::OnDestroy() {
    LeaveSaveRegistry();
}

void MatchProgressionRelay::LeaveSaveRegistry() {
    while (SaveSystem::AddToRegistry.Contains(this))
        SaveSystem::AddToRegistry.Remove(this);
}

void MatchProgressionRelay::AddToSaveRegistry(HashSet<ISaveable*>& registry) {
    registry.Add(this);
}

// Both stores are written from the same state, so the save file and the preference keys agree
// after a save.
void MatchProgressionRelay::Serialize(Save& saveFile) {
    saveFile.matchProgression = ToSaveStructure();
    WriteToPreferences();
    engine::Log::Debug("CALLED SAVING IN MATCH PROGRESSION");
}

void MatchProgressionRelay::Deserialize(const Save& saveFile) {
    FromSaveStructure(SeasonPreferences::Restore(saveFile));
}

// The lists run in parallel, with index i standing for one fixture in each. The nation pool sets
// their length, and a nation without a match gets zeros and a loss so that the indexes stay
// aligned. Teams are not stored, as loading finds them again by nation.
MatchProgressionSaveStructure MatchProgressionRelay::ToSaveStructure() const {
    MatchProgressionSaveStructure season;
    season.MatchNo = MatchNo;
    season.SeasonNo = SeasonNo;
    for (size_t i = 0; i < MatchNationPool.size(); ++i) {
        season.MatchNationPool.push_back(
            NationalityHelper::NationalityToString(MatchNationPool[i]));
        const Match* match = i < MatchList.size() ? &MatchList[i] : nullptr;
        season.MatchTargetList.push_back(match ? match->MatchTarget : 0);
        season.PlayerMatchScoreList.push_back(match ? match->PlayerMatchScore : 0);
        season.WinStatusList.push_back(match && match->WinStatus);
    }
    return season;
}

// Lists shorter than the nation pool are accepted, their missing entries read as 0 or false.
// Mending comes last because it judges the complete pool.
void MatchProgressionRelay::FromSaveStructure(const MatchProgressionSaveStructure& season) {
    SeasonNo = season.SeasonNo;
    MatchNo = season.MatchNo;
    MatchNationPool.clear();
    MatchList.clear();
    for (size_t i = 0; i < season.MatchNationPool.size(); ++i) {
        const Nationality nation =
            NationalityHelper::StringToNationality(season.MatchNationPool[i]);
        MatchNationPool.push_back(nation);
        Match& match = MatchList.emplace_back();
        match.MatchNo = static_cast<int>(i) + 1;
        match.MatchTarget = i < season.MatchTargetList.size() ? season.MatchTargetList[i] : 0;
        match.PlayerMatchScore =
            i < season.PlayerMatchScoreList.size() ? season.PlayerMatchScoreList[i] : 0;
        match.WinStatus = i < season.WinStatusList.size() && season.WinStatusList[i];
        match.Team = TeamOf(nation);
    }
    MendStoredSeason();
}

// A season whose fixtures cannot be played (an unknown nation, the wrong number of fixtures)
// is drawn again under the same number; a match number out of range is brought back into it.
void MatchProgressionRelay::MendStoredSeason() {
    // Clamped before the early return, so a store without fixtures also ends with a season number
    // in range.
    SeasonNo = std::clamp(SeasonNo, 0, MAX_STORED_SEASON);
    if (MatchNationPool.empty())
        return;
    const bool unknownNation = std::find(MatchNationPool.begin(), MatchNationPool.end(),
                                         Nationality::None) != MatchNationPool.end();
    if (unknownNation || MatchNationPool.size() != static_cast<size_t>(MaxMatches)) {
        engine::Log::Warning("The stored season's fixtures cannot be played; season " +
                             std::to_string(SeasonNo) + " is drawn again");
        MatchNationPool.clear();
        MatchList.clear();
        MatchNo = 1;
        // One is taken off because drawing a new season moves the number on: a damaged season 3 is
        // held as 2 and comes back as 3.
        SeasonNo = std::max(0, SeasonNo - 1);
        return;
    }
    // One past the last match is a valid state, a season played to its end: with seven matches, 8
    // is kept and 9 becomes 8.
    MatchNo = std::clamp(MatchNo, 1, MaxMatches + 1);
    // A season with fixtures counts from 1. With 0 the product in TargetOf would vanish and every
    // match would have the base score as its target.
    SeasonNo = std::max(SeasonNo, 1);
}
