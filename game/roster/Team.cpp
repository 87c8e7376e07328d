// Squad transfers, team statistics and team advertising.
#include "game/roster/Team.h"

#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/TeamsManager.h"

#include <algorithm>
#include <cmath>

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::Boilerplates::Money;

namespace {

constexpr uint64_t PERCENT = 100;

// The user's followers times trunc(factor), the base of every follower projection.
template <typename Amount>
Amount UserFollowersTimes(float factor) {
    // Without a user the amount stays as constructed. The factor loses its fraction before the
    // multiplication, so 7.9 multiplies by 7 and anything between 0 and 1 gives zero.
    Amount amount;
    if (const Overseer* user = OverseerManager::UserOverseer())
        user->fanFollowers.DeepCopyTo(amount);
    amount.MultiplyEconomy(mpz_class(static_cast<long>(std::trunc(factor))));
    return amount;
}

}  // namespace

// The subscription made in OnEnableCallback captures this, so it must be gone before the team is,
// even when no disable callback came first.
Team::~Team() {
    TeamsManager::AddToRegistry.Remove(this);
}

// The isSelected flag and the list a player is in have to change together: the transfers below
// trust the flag and do not search the lists.
void Team::AddToAvailableRoster(Player* player) {
    player->isSelected = false;
    availableRoster.Add(player);
}

void Team::AddToPlayingXI(Player* player) {
    player->isSelected = true;
    playingXI.push_back(player);
}

bool Team::IsPlayingXIFull() const {
    return playingXI.size() >= PLAYING_XI_LIMIT;
}

bool Team::TransferFromAvailableRosterToPlayingXI(Player* player) {
    // Both refusals come before any change, so a false result leaves the flag and the lists as
    // they were.
    if (player->isSelected || IsPlayingXIFull())
        return false;
    player->isSelected = true;
    availableRoster.Remove(player);
    playingXI.push_back(player);
    return true;
}

bool Team::TransferFromPlayingXIToAvailableRoster(Player* player) {
    if (!player->isSelected)
        return false;
    player->isSelected = false;
    std::erase(playingXI, player);
    return availableRoster.Add(player);
}

bool Team::IsInPlayingXI(const Player* player) const {
    return std::find(playingXI.begin(), playingXI.end(), player) != playingXI.end();
}

// The players' isSelected flags are left alone, so TeamsManager::MatchPlayerWithTeam can rebuild
// the same squads from them.
void Team::ResetLists() {
    availableRoster.Clear();
    playingXI.clear();
}

bool Team::AdvertiseTeam(Overseer& overseer, Advertise advertise) {
    if (overseer.money.IsValueGreater(CalculateAdvertiseCost(advertise)))
        return false;
    bool& bought = teamAdvertisingChecklist[advertise];
    // bought refers to the entry inside the checklist, so the payment's result must be stored
    // before the next line sums the bought channels.
    bought = overseer.SubtractFromOverseerMoney(CalculateAdvertiseCost(advertise));
    CalculateCumulativeAdvertisingPercentage();
    return bought;
}

Money Team::CalculateAdvertiseCost(Advertise advertise) const {
    // The price depends on the user's followers, not on this team's or the buying overseer's. At
    // 1,000 followers and a percentage of 20 it is 1,000 x 20 / 100 = 200.
    Money cost = UserFollowersTimes<Money>(AdvertiseHelper::GetIncreasePercentage(advertise));
    cost.DivideEconomy(PERCENT);
    return cost;
}

void Team::CalculateCumulativeAdvertisingPercentage() {
    // Rebuilt from 1 on each call, so repeated calls do not pile up. With nothing bought, the
    // projected gain is the user's followers times 1.
    cumulativeTeamAdvertisingPercentage = 1;
    for (const auto& [channel, bought] : teamAdvertisingChecklist) {
        if (bought)
            cumulativeTeamAdvertisingPercentage += AdvertiseHelper::GetIncreasePercentage(channel);
    }
}

float Team::CalculateAveragePerformanceOfTeam() const {
    float sum = 0;
    for (const Player* player : playingXI)
        sum += player->playerPerformance;
    // Divides by the full eleven and not by the players present, so empty places pull the average
    // down: five players at 66 give 330 / 11 = 30. An empty XI gives 0.
    return sum / PLAYING_XI_LIMIT;
}

int Team::GetHighestPerformingPlayerStar() const {
    // Starting at 1 makes one star the lowest answer, also for an empty XI.
    int highest = 1;
    for (const Player* player : playingXI) {
        highest = std::max(highest, player->PlayerPerformanceToStarConversion());
    }
    return highest;
}

Followers Team::CalculateProjectedFollowersGained() const {
    return UserFollowersTimes<Followers>(cumulativeTeamAdvertisingPercentage);
}

Followers Team::CalculateProjectedFollowersGainedPerAd(float percentage) const {
    Followers gained = UserFollowersTimes<Followers>(percentage);
    gained.DivideEconomy(PERCENT);
    return gained;
}

void Team::ResetTeamAdvertisement() {
    for (auto& [channel, bought] : teamAdvertisingChecklist)
        bought = false;
}

Followers Team::CalculateCumulativeFanFollowers() const {
    Followers total;
    // Sums the XI of the user's assigned team, whichever team this is called on. With no user or
    // no assigned team the total stays as constructed.
    const Overseer* user = OverseerManager::UserOverseer();
    if (!user || !user->assignedTeam)
        return total;
    for (const Player* player : user->assignedTeam->playingXI) {
        total.AddToEconomy(player->playerFanFollowers);
    }
    return total;
}

void Team::ClearAdvertisingChecklist() {
    teamAdvertisingChecklist.clear();
    // Gives each channel an entry, so later loops over the map meet them all. This needs the
    // Advertise values to run from 0 without gaps.
    for (int channel = 0; channel < AdvertiseHelper::CHANNEL_COUNT; ++channel) {
        teamAdvertisingChecklist[static_cast<Advertise>(channel)] = false;
    }
}

void Team::AddToMediatorRegistry(HashSet<Team*>& registry) {
    registry.Add(this);
}

void Team::OnEnableCallback() {
    TeamsManager::AddToRegistry.Add(this, [this](HashSet<Team*>& r) { AddToMediatorRegistry(r); });
    teamFanFollowers.ConvertFromHumanScale();
    ClearAdvertisingChecklist();
}

void Team::OnDisableCallback() {
    ResetLists();
    teamAdvertisingChecklist.clear();
    TeamsManager::AddToRegistry.Remove(this);
}
