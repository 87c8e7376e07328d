// Records every ball of a match and, at its end, counts the milestones and turns them into the
// match's followers, weighted by each batsman's rating and the team's advertising.
#pragma once

#include "engine/core/Component.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/season/MatchEvent.h"

#include <cstdint>
#include <vector>

class EventManager;

class EventBus : public engine::Component {
  public:
    std::vector<MatchEventToPlayer> matchEvents;
    std::vector<std::vector<MatchEventToPlayer>> processedMatchEvents;
    uint32_t totalFours = 0;
    uint32_t totalSixes = 0;
    uint32_t totalWickets = 0;
    uint32_t totalThreeFours = 0;
    uint32_t totalSixSixes = 0;
    uint32_t totalHattricks = 0;
    uint32_t totalMaidenOvers = 0;
    BrevaneUtils::Boilerplates::Followers totalFollowersAcquired;
    BrevaneUtils::Boilerplates::Money totalMoneyEarnedFromMerchandises;

    void OnEnable() override;
    void OnDisable() override;

    void RegisterMatchEvent(const MatchEventToPlayer& matchEvent);
    // Once per match: the overs, the milestone counts and the follower total, then the end of
    // match sequence of `eventManager` (when given) runs on the bus. A second call changes
    // nothing.
    void MatchOverDataProcessor(bool winStatus, EventManager* eventManager = nullptr);
    void DivideEventBusPerOver();
    void ProcessEventMilestoneCounters();
    void MatchOverFollowerGained(bool winStatus, EventManager* eventManager = nullptr);

    float CalculateCumulativePerformanceOfTeam() const;
    int FetchHighestPerformingPlayerFromTeam() const;
    // The match's followers (times the number of the match played, and ten per season after the
    // first) and the merchandise revenue of the match.
    void CalculateMoneyAndFollowersEarnedForMatch();
    void CollectFollowers();
    void CollectReward();

    // The follower total of the events; a deficit of wickets reads as none, never wrapped.
    uint32_t TotalFollowers() const;

  private:
    // Signed and wide, so deductions below zero are kept as a deficit until the end.
    int64_t totalFollowers = 0;
    bool processed = false;
    // The fixture the match was played for, read as it ends: by the time the followers are
    // counted the season has moved on to the next match. Without a season the factor is one.
    int playedMatchNo = 1;
    int playedSeasonNo = 1;

    int64_t TeamMultiplier() const;
};
