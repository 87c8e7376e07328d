// The static channel on which the match announces each ball, and the follower factor of each
// milestone.
#pragma once

#include "engine/core/Event.h"
#include "game/season/MatchEvent.h"

class MatchEventHandler {
  public:
    using MatchEventCallback = engine::Event<const MatchEventToPlayer&>;

    // The match controller invokes it once per ball when anything listens.
    static inline MatchEventCallback MatchEvent;

    static constexpr int factor_hitAFour = 10;
    static constexpr int factor_hitASix = 20;
    static constexpr int factor_hitConsecutiveThreeFours = 40;
    static constexpr int factor_hitAllSixesInAnOver = 500;
    static constexpr int factor_wicket = 10;
    static constexpr int factor_getThreeWicketsInARow = 40;
    static constexpr int factor_maidenOver = 30;
    static constexpr int factor_chasetheTarget = 100;

    // Announces one ball to every listener.
    static void Raise(const MatchEventToPlayer& matchEvent);
};
