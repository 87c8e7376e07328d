// Boot initialisation of the pool and its part of the save file.
#include "game/roster/PlayerPoolManager.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Player.h"

#include <cmath>

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;

namespace {

// Checks the saved number before the cast, because a cast alone would accept a number that names
// no level. 0 to 3 pass; -1 and 4, which is COUNT itself, log a warning and give NoInjury, so one
// bad entry does not stop the rest of the load.
PlayerInjuryLevel SavedInjury(int32_t value, const std::string& playerName) {
    if (value >= 0 && value < static_cast<int32_t>(PlayerInjuryLevel::COUNT)) {
        return static_cast<PlayerInjuryLevel>(value);
    }
    engine::Log::Warning("Save: player '" + playerName + "' has no injury level " +
                         std::to_string(value) + "; restored uninjured");
    return PlayerInjuryLevel::NoInjury;
}

}  // namespace

engine::Routine PlayerPoolManager::ScriptInit() {
    // The pool is its own key for this subscription, and OnDisable removes it by the same key. The
    // lambda captures this, so the subscription must not outlive the pool.
    SaveSystem::AddToRegistry.Add(this, [this](HashSet<ISaveable*>& r) { AddToSaveRegistry(r); });
    ExecuteActionOnEntireRegistry();
    co_await engine::NextFrame();
}

void PlayerPoolManager::ExecuteActionOnEntireRegistry() {
    for (Player* player : registry)
        player->InitialiseForBoot();
}

void PlayerPoolManager::OnDisable() {
    SaveSystem::AddToRegistry.Remove(this);
}

void PlayerPoolManager::AddToSaveRegistry(HashSet<ISaveable*>& saveRegistry) {
    saveRegistry.Add(this);
}

void PlayerPoolManager::Serialize(Save& saveFile) {
    // The list is created even for an empty pool, so Deserialize can tell a save with no players
    // from one without the list.
    auto& list = saveFile.playerList.emplace();
    for (const Player* player : registry) {
        list.push_back({NationalityHelper::NationalityToString(player->playerNationality),
                        player->playerName, player->playerCurrentConfidence,
                        static_cast<int32_t>(player->injuryLevel), player->isSelected});
    }
}

void PlayerPoolManager::Deserialize(const Save& saveFile) {
    // A save without a player list leaves the players as they are.
    if (!saveFile.playerList)
        return;
    for (const PlayerSaveStructure& entry : *saveFile.playerList)
        Restore(entry);
}

void PlayerPoolManager::Restore(const PlayerSaveStructure& entry) {
    const Nationality nationality = NationalityHelper::StringToNationality(entry.playerNationality);
    // Name and nationality must both match. The loop does not stop at a match, and an entry that
    // matches no player changes nothing.
    for (Player* player : registry) {
        if (player->playerName != entry.playerName || player->playerNationality != nationality) {
            continue;
        }
        // A negative (unset) or unreadable confidence falls back to the base.
        const bool known = std::isfinite(entry.playerConfidence) && entry.playerConfidence >= 0;
        player->playerCurrentConfidence =
            known ? entry.playerConfidence : player->playerBaseConfidence;
        player->injuryLevel = SavedInjury(entry.playerInjuryLevel, player->playerName);
        player->isSelected = entry.playerSelection;
    }
}
