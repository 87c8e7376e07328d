// Buying and releasing players, and the overseer's money.
#include "game/roster/Overseer.h"

#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::Boilerplates::Money;

// Moves players between the own team's available roster and its playing eleven, and keeps the
// overseer's money and followers in step. A purchase checks its conditions before it changes
// anything, so a refused one leaves both amounts alone. Merchandise income is only calculated
// here, product by product, and not credited. The registry entry is keyed by this object and its
// callback captures a raw pointer to it, so it is withdrawn on disable and again on destruction.
Overseer::~Overseer() {
    OverseerManager::AddToRegistry.Remove(this);
}

bool Overseer::BuyPlayerFromAvailableRoster(Player* player) {
    // Only a player waiting in the own team's roster can be bought, never another nation's.
    if (!assignedTeam || player->isSelected || assignedTeam->IsPlayingXIFull() ||
        !assignedTeam->availableRoster.Contains(player) ||
        money.IsValueGreater(player->playerMoney)) {
        return false;
    }
    // The price was checked above because the result of the subtraction below is not looked at.
    // That call already raises AmountsChanged once, before the followers are added; the raise at
    // the end shows both amounts settled.
    assignedTeam->TransferFromAvailableRosterToPlayingXI(player);
    SubtractFromOverseerMoney(player->playerMoney);
    fanFollowers.AddToEconomy(player->playerFanFollowers);
    AmountsChanged.Invoke(*this);
    return true;
}

bool Overseer::RemovePlayerFromCurrentRoster(Player* player) {
    if (!assignedTeam || !assignedTeam->IsInPlayingXI(player))
        return false;
    AddToOverseerMoney(player->playerMoney);
    fanFollowers.SubtractFromEconomy(player->playerFanFollowers);
    assignedTeam->TransferFromPlayingXIToAvailableRoster(player);
    AmountsChanged.Invoke(*this);
    return true;
}

void Overseer::AddToOverseerMoney(const Money& earnings) {
    money.AddToEconomy(earnings);
    AmountsChanged.Invoke(*this);
}

bool Overseer::SubtractFromOverseerMoney(const Money& cost) {
    // IsValueGreater asks whether its argument exceeds the money, so a cost equal to the balance
    // is affordable.
    const bool affordable = !money.IsValueGreater(cost);
    if (affordable)
        money.SubtractFromEconomy(cost);
    AmountsChanged.Invoke(*this);
    return affordable;
}

bool Overseer::BuySponsorForTeam(Sponsor& offered) {
    if (fanFollowers.IsValueGreater(offered.sponsorFollowerUnlock))
        return false;
    AddToOverseerMoney(offered.sponsorMoney);
    sponsor = &offered;
    return true;
}

Followers Overseer::QuantityOfMerchandiseSold(const Merchandise& m) const {
    Followers units;
    if (!m.isLaunched)
        return units;
    // Works on a copy so the club keeps its own count. The cast drops the fraction of the reach,
    // and a negative reach is raised to 0 first because converting it to unsigned would be
    // undefined. With 51000 fans and a reach of 12.7, 51000 x 12 / 100 gives 6120 units.
    fanFollowers.DeepCopyTo(units);
    units.MultiplyEconomy(static_cast<uint32_t>(std::max(0.0f, m.AdvertisingPercentage())));
    units.DivideEconomy(100u);
    return units;
}

Money Overseer::CalculateMerchandiseRevenue(const Merchandise& m) const {
    Money revenue;
    if (!m.isLaunched)
        return revenue;
    revenue.AddToEconomy(m.merchUnitCost);
    revenue.MultiplyEconomy(QuantityOfMerchandiseSold(m));
    return revenue;
}

Money Overseer::CalculateTotalMerchandiseRevenue() const {
    Money total;
    if (!merchandiseManager)
        return total;
    for (const Merchandise* product : merchandiseManager->entireMerchandiseList)
        total.AddToEconomy(CalculateMerchandiseRevenue(*product));
    return total;
}

void Overseer::LockMerchandiseManager() {
    if (merchandiseManager)
        merchandiseManager->overseerLock = this;
}

void Overseer::AddToMediatorRegistry(HashSet<Overseer*>& registry) {
    registry.Add(this);
}

void Overseer::AwakeCallback() {
    OverseerManager::AddToRegistry.Add(this,
                                       [this](HashSet<Overseer*>& r) { AddToMediatorRegistry(r); });
    LockMerchandiseManager();
}

void Overseer::OnDisableCallback() {
    OverseerManager::AddToRegistry.Remove(this);
}
