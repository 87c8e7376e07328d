// Milestone accounting of one match.
#include "game/season/EventBus.h"

#include "engine/core/Log.h"
#include "game/roster/InGamePlayer.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/season/EventManager.h"
#include "game/season/Innings.h"
#include "game/season/MatchEventHandler.h"
#include "game/season/MatchProgressionRelay.h"

#include <algorithm>
#include <limits>

namespace {

const Team* UserTeam() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

// The counters of one over; each starts at 0 with the over.
struct OverCounters {
    int dots = 0;
    int sixes = 0;
    int wicketsInARow = 0;
    int foursInARow = 0;
};

}  // namespace

void EventBus::OnEnable() {
    MatchEventHandler::MatchEvent.Add(
        this, [this](const MatchEventToPlayer& matchEvent) { RegisterMatchEvent(matchEvent); });
}

void EventBus::OnDisable() {
    MatchEventHandler::MatchEvent.Remove(this);
}

void EventBus::RegisterMatchEvent(const MatchEventToPlayer& matchEvent) {
    matchEvents.push_back(matchEvent);
}

void EventBus::MatchOverDataProcessor(bool winStatus, EventManager* eventManager) {
    if (processed)
        return;
    processed = true;
    DivideEventBusPerOver();
    ProcessEventMilestoneCounters();
    MatchOverFollowerGained(winStatus, eventManager);
}

void EventBus::DivideEventBusPerOver() {
    processedMatchEvents.clear();
    std::vector<MatchEventToPlayer> over;
    for (const MatchEventToPlayer& matchEvent : matchEvents) {
        over.push_back(matchEvent);
        if (over.size() == Innings::BALLS_PER_OVER) {
            processedMatchEvents.push_back(std::move(over));
            over.clear();
        }
    }
}

void EventBus::ProcessEventMilestoneCounters() {
    for (const MatchEventToPlayer& matchEvent : matchEvents)
        CountEvent(matchEvent);
    for (const std::vector<MatchEventToPlayer>& over : processedMatchEvents)
        CountOver(over);
}

void EventBus::CountEvent(const MatchEventToPlayer& matchEvent) {
    switch (matchEvent.Event) {
        case MatchEvent::FourRun:
            totalFollowers += Weight(MatchEventHandler::factor_hitAFour, matchEvent);
            ++totalFours;
            break;
        case MatchEvent::SixRun:
            totalFollowers += Weight(MatchEventHandler::factor_hitASix, matchEvent);
            ++totalSixes;
            break;
        case MatchEvent::Out:
            totalFollowers -= Weight(MatchEventHandler::factor_wicket, matchEvent);
            ++totalWickets;
            break;
        default:
            break;
    }
}

void EventBus::CountOver(const std::vector<MatchEventToPlayer>& over) {
    OverCounters c;
    for (const MatchEventToPlayer& e : over) {
        switch (e.Event) {
            case MatchEvent::ZeroRun:
                if (c.dots == 5) {
                    ++totalMaidenOvers;
                    totalFollowers += Weight(MatchEventHandler::factor_maidenOver, e);
                }
                ++c.dots;
                c.wicketsInARow = c.foursInARow = 0;
                break;
            case MatchEvent::FourRun:
                c.wicketsInARow = 0;
                if (c.foursInARow == 2) {
                    ++totalThreeFours;
                    totalFollowers += Weight(MatchEventHandler::factor_hitConsecutiveThreeFours, e);
                    c.foursInARow = 0;
                } else {
                    ++c.foursInARow;
                }
                break;
            case MatchEvent::SixRun:
                if (c.sixes == 5) {
                    ++totalSixSixes;
                    totalFollowers += Weight(MatchEventHandler::factor_hitAllSixesInAnOver, e);
                }
                ++c.sixes;
                c.wicketsInARow = c.foursInARow = 0;
                break;
            case MatchEvent::Out:
                if (c.wicketsInARow == 2) {
                    ++totalHattricks;
                    totalFollowers -= Weight(MatchEventHandler::factor_getThreeWicketsInARow, e);
                }
                ++c.wicketsInARow;
                c.foursInARow = 0;
                break;
            default:
                c.wicketsInARow = c.foursInARow = 0;
                break;
        }
    }
}

void EventBus::MatchOverFollowerGained(bool winStatus, EventManager* eventManager) {
    if (winStatus) {
        const auto average = static_cast<int64_t>(CalculateCumulativePerformanceOfTeam());
        totalFollowers +=
            MatchEventHandler::factor_hitAllSixesInAnOver * average * TeamMultiplier();
    }
    if (!eventManager)
        return;
    engine::Log::Info("calling Ienumerator");
    StartCoroutine(eventManager->EndOfMatchSequence());
    engine::Log::Info("called Ienumerator");
}

void EventBus::CalculateMoneyAndFollowersEarnedForMatch() {
    totalFollowersAcquired.SetToZero();
    totalFollowersAcquired.AddToEconomy(TotalFollowers());
    if (const MatchProgressionRelay* relay = MatchProgressionRelay::Instance()) {
        const int factor =
            relay->SeasonNo == 1 ? relay->MatchNo : relay->MatchNo + 10 * relay->SeasonNo;
        totalFollowersAcquired.MultiplyEconomy(static_cast<uint32_t>(std::max(factor, 0)));
    }
    totalFollowersAcquired.ConvertToHumanScale();
    totalMoneyEarnedFromMerchandises.SetToZero();
    if (const Overseer* user = OverseerManager::UserOverseer())
        user->CalculateTotalMerchandiseRevenue().DeepCopyTo(totalMoneyEarnedFromMerchandises);
    totalMoneyEarnedFromMerchandises.ConvertToHumanScale();
}

void EventBus::CollectFollowers() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    user->fanFollowers.AddToEconomy(totalFollowersAcquired);
    user->fanFollowers.ConvertToHumanScale();
}

void EventBus::CollectReward() {
    CollectFollowers();
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    user->money.AddToEconomy(totalMoneyEarnedFromMerchandises);
    user->money.ConvertToHumanScale();
}

float EventBus::CalculateCumulativePerformanceOfTeam() const {
    const Team* team = UserTeam();
    return team ? team->CalculateAveragePerformanceOfTeam() : 0.0f;
}

int EventBus::FetchHighestPerformingPlayerFromTeam() const {
    const Team* team = UserTeam();
    return team ? team->GetHighestPerformingPlayerStar() : 0;
}

uint32_t EventBus::TotalFollowers() const {
    return static_cast<uint32_t>(
        std::clamp<int64_t>(totalFollowers, 0, std::numeric_limits<uint32_t>::max()));
}

int64_t EventBus::Weight(int factor, const MatchEventToPlayer& matchEvent) const {
    const float performance = matchEvent.PlayerRef ? matchEvent.PlayerRef->Performance : 0.0f;
    return factor * static_cast<int64_t>(performance) * TeamMultiplier();
}

int64_t EventBus::TeamMultiplier() const {
    const Team* team = UserTeam();
    return team ? static_cast<int64_t>(team->AdvertisePercentage()) : 1;
}
