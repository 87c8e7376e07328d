// Squad placement and the teams' part of the save file.
#include "game/roster/TeamsManager.h"

#include "game/persistence/SaveSystem.h"
#include "game/persistence/SavedAmount.h"
#include "game/roster/AdvertiseHelper.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;

Team* TeamsManager::MatchPlayerWithTeam(Player* player) {
    // The player must not be null. A nation without a team ends here, with the player placed in no
    // squad.
    Team* team = GetTeamFromNationality(player->playerNationality);
    if (!team)
        return nullptr;
    if (player->isSelected) {
        team->AddToPlayingXI(player);
    } else {
        team->AddToAvailableRoster(player);
    }
    return team;
}

Team* TeamsManager::GetTeamFromNationality(Nationality nationality) const {
    for (Team* team : registry) {
        if (team->teamNationality == nationality)
            return team;
    }
    return nullptr;
}

void TeamsManager::OnEnable() {
    Singleton::OnEnable();
    // The callback is stored under this object's address, the key OnDisable removes. It captures
    // the same raw pointer, so the entry has to go before the manager does.
    SaveSystem::AddToRegistry.Add(this, [this](HashSet<ISaveable*>& r) { AddToSaveRegistry(r); });
}

void TeamsManager::OnDisable() {
    SaveSystem::AddToRegistry.Remove(this);
}

void TeamsManager::AddToSaveRegistry(HashSet<ISaveable*>& saveRegistry) {
    saveRegistry.Add(this);
}

void TeamsManager::Serialize(Save& saveFile) {
    // Starts a fresh list, so entries already in the save object are dropped, not added to.
    auto& list = saveFile.teamList.emplace();
    for (Team* team : registry) {
        TeamSaveStructure& entry = list.emplace_back();
        entry.teamNationality = NationalityHelper::NationalityToString(team->teamNationality);
        SavedAmount::Store(team->teamFanFollowers, entry.teamFollowerCountShortNumber,
                           entry.teamFollowerCountMagnitude);
        // A flag's position in the list is its channel number, so renumbering Advertise would
        // change the meaning of existing saves. Indexing the map also inserts false for a channel
        // it lacks, which gives each team exactly CHANNEL_COUNT flags.
        for (int channel = 0; channel < AdvertiseHelper::CHANNEL_COUNT; ++channel) {
            entry.teamChecklistState.push_back(
                team->teamAdvertisingChecklist[static_cast<Advertise>(channel)]);
        }
    }
}

void TeamsManager::Deserialize(const Save& saveFile) {
    // A save without a team list leaves the teams as they are.
    if (!saveFile.teamList)
        return;
    for (const TeamSaveStructure& entry : *saveFile.teamList) {
        const Nationality nationality =
            NationalityHelper::StringToNationality(entry.teamNationality);
        // The loop doesn't stop at the first match: teams sharing a nation all receive the entry,
        // and a later entry for the same nation overwrites an earlier one.
        for (Team* team : registry) {
            if (team->teamNationality == nationality)
                Restore(*team, entry);
        }
    }
}

void TeamsManager::Restore(Team& team, const TeamSaveStructure& entry) {
    SavedAmount::Restore(team.teamFanFollowers, entry.teamFollowerCountShortNumber,
                         entry.teamFollowerCountMagnitude, entry.teamNationality + " followers");
    // A shorter list leaves the missing channels unbought.
    for (int channel = 0; channel < AdvertiseHelper::CHANNEL_COUNT; ++channel) {
        const auto index = static_cast<size_t>(channel);
        // The size test must come before the read. With three saved flags, channels 0 to 2 take
        // theirs and channel 3 onwards becomes false; flags beyond CHANNEL_COUNT are ignored.
        team.teamAdvertisingChecklist[static_cast<Advertise>(channel)] =
            index < entry.teamChecklistState.size() && entry.teamChecklistState[index];
    }
    // The percentage isn't among the restored fields, so it is worked out again, and only once the
    // whole checklist is in place.
    team.CalculateCumulativeAdvertisingPercentage();
}
