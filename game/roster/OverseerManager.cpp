// Boot initialisation of the overseers, their part of the save file, and saving on pause and
// quit.
#include "game/roster/OverseerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SavedAmount.h"
#include "game/roster/CampaignLedger.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;
using engine::Log;

namespace {

// Prepares the registered overseers at boot, moves them to and from the save file, and triggers a
// save when the application pauses in the menu or quits. The boot pass converts the amounts and
// finds the user's overseer, which first-run setup and the owed sum in a save depend on; loading
// can set that pointer again from the saved control mode. Saved entries are matched to overseers
// by identifier, so their order does not matter. On both saving paths the campaign ledger, when
// there is one, stamps its exit times before the file is written.
bool IsControlMode(int32_t value) {
    return value == static_cast<int32_t>(ControlMode::Player) ||
           value == static_cast<int32_t>(ControlMode::AI);
}

}  // namespace

// Also null until the boot pass or a load has met an overseer in Player mode, so callers have to
// check the result.
Overseer* OverseerManager::UserOverseer() {
    OverseerManager* manager = Instance();
    return manager ? manager->playerOverseer : nullptr;
}

engine::Routine OverseerManager::ScriptInit() {
    ExecuteActionOnEntireRegistry();
    co_await engine::NextFrame();
}

// Should several overseers be in Player mode, the last one visited becomes the user's.
void OverseerManager::ExecuteActionOnEntireRegistry() {
    for (Overseer* overseer : registry) {
        overseer->money.ConvertFromHumanScale();
        overseer->fanFollowers.ConvertFromHumanScale();
        if (overseer->controlMode == ControlMode::Player)
            playerOverseer = overseer;
    }
    // Has to follow the loop, since the user's overseer is not settled before it ends. Only that
    // overseer's products are initialised here.
    if (playerOverseer && playerOverseer->merchandiseManager)
        playerOverseer->merchandiseManager->Init();
}

void OverseerManager::OnEnable() {
    Singleton::OnEnable();
    SaveSystem::AddToRegistry.Add(this, [this](HashSet<ISaveable*>& r) { AddToSaveRegistry(r); });
}

void OverseerManager::OnDisable() {
    Log::Debug("Disable called");
}

// Stays a saveable while disabled, as quitting saves, but never once it is gone.
void OverseerManager::OnDestroy() {
    LeaveSaveRegistry();
}

void OverseerManager::LeaveSaveRegistry() {
    // OnEnable adds an entry each time and OnDisable takes none away, so the loop repeats until no
    // entry for this object is left. One left behind would keep a callback with a pointer to a
    // destroyed manager.
    while (SaveSystem::AddToRegistry.Contains(this))
        SaveSystem::AddToRegistry.Remove(this);
}

bool OverseerManager::IsMenuActive() {
    const engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
    return active && active->name() == MENU_SCENE;
}

// Acts only while the menu is the active scene; elsewhere both pausing and resuming leave the
// ledger and the save file alone. Resuming restarts the earnings that the pause stamped.
void OverseerManager::OnApplicationPause(bool paused) {
    if (!paused) {
        Log::Debug("Resumed");
        if (!IsMenuActive())
            return;
        Log::Debug("Starting active earnings");
        if (CampaignLedger* earnings = CampaignLedger::Find())
            earnings->InitiateProcess();
        return;
    }
    if (!IsMenuActive())
        return;
    Log::Debug("Paused");
    // The stamps come before the save so that the file holds this exit and not an earlier one.
    if (CampaignLedger* earnings = CampaignLedger::Find())
        earnings->SetExitTimeStamps();
    if (SaveSystem* saves = SaveSystem::Instance())
        saves->SaveGame();
}

// A quit pays what a pause in the menu pays, the welcome-back sum not yet answered among it;
// outside the menu the ticker stands still, so the campaigns' time since it stopped is settled
// first.
void OverseerManager::SettleEarningsBeforeQuit() {
    CampaignLedger* earnings = CampaignLedger::Find();
    if (!earnings)
        return;
    if (!IsMenuActive())
        earnings->InitiateProcess();
    earnings->SetExitTimeStamps();
}

void OverseerManager::OnApplicationQuit() {
    Log::Debug("QUIT CALLED");
    SettleEarningsBeforeQuit();
    if (SaveSystem* saves = SaveSystem::Instance())
        saves->SaveAndQuit();
    // Comes after the save, because the manager must still be registered for the overseers to be
    // part of what is written.
    LeaveSaveRegistry();
}

void OverseerManager::AddToSaveRegistry(HashSet<ISaveable*>& saveRegistry) {
    saveRegistry.Add(this);
}

void OverseerManager::Serialize(Save& saveFile) {
    // Emplacing replaces any list the save object already held, so serializing twice into it does
    // not double the entries. The list is present even with no overseers registered.
    auto& list = saveFile.overseerList.emplace();
    for (Overseer* overseer : registry) {
        OverseerSaveStructure& entry = list.emplace_back();
        entry.overseerIdentifier = overseer->overseerIdentifier;
        // An overseer that owns no team yet saves an empty team name.
        entry.overseerAssignedTeam = NationalityHelper::NationalityToString(
            overseer->assignedTeam ? overseer->assignedTeam->teamNationality : Nationality::None);
        entry.overseerControlMode = static_cast<int32_t>(overseer->controlMode);
        entry.overseerSponsorName = overseer->sponsor ? overseer->sponsor->sponsorName : "";
        StoreMoney(*overseer, entry);
        SavedAmount::Store(overseer->fanFollowers, entry.overseerFanFollowersShortNumber,
                           entry.overseerFanFollowersMagnitude);
    }
}

// A welcome-back sum still on offer goes to disk as paid: the exit the same save stamps is past
// the time it pays for, so a kill before the answer would lose it otherwise.
void OverseerManager::StoreMoney(Overseer& overseer, OverseerSaveStructure& entry) const {
    // Only the user's overseer can have a sum on offer; the others store their plain balance.
    const CampaignLedger* ledger = &overseer == playerOverseer ? CampaignLedger::Find() : nullptr;
    if (!ledger || ledger->Uncollected().InternalNumber() <= 0) {
        SavedAmount::Store(overseer.money, entry.overseerMoneyShortNumber,
                           entry.overseerMoneyMagnitude);
        return;
    }
    // The sum is added to a copy, so saving does not credit the running game. With a balance of
    // 500 and 200 uncollected, the file gets 700 while the overseer still has 500 and the offer
    // stays open.
    BrevaneUtils::Boilerplates::Money owed;
    overseer.money.DeepCopyTo(owed);
    owed.AddToEconomy(ledger->Uncollected());
    SavedAmount::Store(owed, entry.overseerMoneyShortNumber, entry.overseerMoneyMagnitude);
}

void OverseerManager::SetUpFirstRun() {
    if (!playerOverseer) {
        Log::Error("First run: there is no user's overseer to set up");
        return;
    }
    // Relies on the boot pass having found the user's overseer. Both amounts are cleared first
    // because they may hold authored values, and adding to those would give more than
    // FIRST_RUN_FOLLOWERS.
    playerOverseer->money.SetToZero();
    playerOverseer->fanFollowers.SetToZero();
    playerOverseer->fanFollowers.AddToEconomy(FIRST_RUN_FOLLOWERS);
}

// A save without the list changes nothing. An entry whose identifier matches no overseer is
// ignored, and an overseer without an entry keeps its current values.
void OverseerManager::Deserialize(const Save& saveFile) {
    if (!saveFile.overseerList)
        return;
    for (const OverseerSaveStructure& entry : *saveFile.overseerList) {
        for (Overseer* overseer : registry) {
            if (overseer->overseerIdentifier == entry.overseerIdentifier)
                Restore(*overseer, entry);
        }
    }
}

void OverseerManager::Restore(Overseer& overseer, const OverseerSaveStructure& entry) {
    TeamsManager* teams = TeamsManager::Instance();
    // The team is looked up by its saved display name, so TeamsManager must exist by now; without
    // it the overseer ends up with no team, even if it had one.
    overseer.assignedTeam =
        teams ? teams->GetTeamFromNationality(
                    NationalityHelper::StringToNationality(entry.overseerAssignedTeam))
              : nullptr;
    // The number is checked before the cast so that a damaged or unfamiliar value cannot become a
    // mode that no branch expects.
    if (IsControlMode(entry.overseerControlMode)) {
        overseer.controlMode = static_cast<ControlMode>(entry.overseerControlMode);
    } else {
        Log::Warning("Save: overseer '" + entry.overseerIdentifier + "' has no control mode " +
                     std::to_string(entry.overseerControlMode) + "; keeping its own");
    }
    // Tests the mode after it was restored, so the saved choice decides who the user's overseer
    // is, and a rejected number falls back on the mode the overseer already had.
    if (overseer.controlMode == ControlMode::Player)
        playerOverseer = &overseer;
    RestoreSponsor(overseer, entry.overseerSponsorName);
    SavedAmount::Restore(overseer.money, entry.overseerMoneyShortNumber,
                         entry.overseerMoneyMagnitude, entry.overseerIdentifier + " money");
    SavedAmount::Restore(overseer.fanFollowers, entry.overseerFanFollowersShortNumber,
                         entry.overseerFanFollowersMagnitude,
                         entry.overseerIdentifier + " followers");
}

void OverseerManager::RestoreSponsor(Overseer& overseer, const std::string& savedName) {
    // A name that matches no sponsor (the empty one saved before any deal included) leaves the
    // overseer without one.
    SponsorManager* sponsors = SponsorManager::Instance();
    overseer.sponsor =
        sponsors && !savedName.empty() ? sponsors->GetSponsorFromName(savedName) : nullptr;
    // Links the sponsor back to its overseer, so that after a load the deal can be followed from
    // either side.
    if (overseer.sponsor)
        overseer.sponsor->overseerToBeSponsored = &overseer;
}
