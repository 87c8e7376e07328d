// Milestone accounting of one match.
#include "game/season/EventBus.h"

#include "engine/core/Log.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/season/EventManager.h"
#include "game/season/MatchEventHandler.h"
#include "game/season/MatchMilestones.h"
#include "game/season/MatchProgressionRelay.h"

namespace {

// Collects the events of a match while enabled and turns them into milestone totals, followers and
// money once the match is over. MatchOverDataProcessor does the counting and starts the
// end-of-match sequence. CalculateMoneyAndFollowersEarnedForMatch then converts the totals into
// payable amounts, and the collect methods add those to the user's account, so they have to be
// called in that order.
const Team* UserTeam() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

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
    // Only the first call counts, so a repeated end-of-match signal neither adds the win bonus
    // again nor starts a second end sequence.
    if (processed)
        return;
    processed = true;
    if (const MatchProgressionRelay* relay = MatchProgressionRelay::Instance()) {
        // The numbers are copied here because the season factor is worked out in a later call, and
        // it should use the match just played whatever the relay holds by then.
        playedMatchNo = relay->MatchNo;
        playedSeasonNo = relay->SeasonNo;
    }
    // The order matters: counting reads the complete overs that the division stores, and it
    // assigns totalFollowers, which would wipe out a win bonus added earlier.
    DivideEventBusPerOver();
    ProcessEventMilestoneCounters();
    MatchOverFollowerGained(winStatus, eventManager);
}

void EventBus::DivideEventBusPerOver() {
    processedMatchEvents = MatchMilestones::CompleteOvers(matchEvents);
}

void EventBus::ProcessEventMilestoneCounters() {
    const MatchMilestones counted =
        MatchMilestones::Count(matchEvents, processedMatchEvents, TeamMultiplier());
    totalFours = counted.fours;
    totalSixes = counted.sixes;
    totalWickets = counted.wickets;
    totalThreeFours = counted.threeFours;
    totalSixSixes = counted.sixSixes;
    totalHattricks = counted.hattricks;
    totalMaidenOvers = counted.maidenOvers;
    totalFollowers = counted.followers;
}

void EventBus::MatchOverFollowerGained(bool winStatus, EventManager* eventManager) {
    if (winStatus)
        totalFollowers +=
            MatchMilestones::WinBonus(CalculateCumulativePerformanceOfTeam(), TeamMultiplier());
    // Without an event manager the totals are still complete, bonus included; only the end
    // sequence is left out.
    if (!eventManager)
        return;
    engine::Log::Debug("calling Ienumerator");
    StartCoroutine(eventManager->EndOfMatchSequence());
    engine::Log::Debug("called Ienumerator");
}

void EventBus::CalculateMoneyAndFollowersEarnedForMatch() {
    // Both amounts are rebuilt from zero, so calling this again gives the same result instead of
    // doubling it. Without a user the merchandise money stays at zero.
    totalFollowersAcquired.SetToZero();
    totalFollowersAcquired.AddToEconomy(TotalFollowers());
    totalFollowersAcquired.MultiplyEconomy(
        MatchMilestones::SeasonFactor(playedMatchNo, playedSeasonNo));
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

// Pays followers and money together, while CollectFollowers pays the followers alone. The amounts
// are not cleared afterwards and each call adds them again, so a match should use one of the two,
// once.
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
    return MatchMilestones::Payable(totalFollowers);
}

int64_t EventBus::TeamMultiplier() const {
    const Team* team = UserTeam();
    // Without a team the multiplier falls back to 1, not 0.
    return team ? static_cast<int64_t>(team->AdvertisePercentage()) : 1;
}
