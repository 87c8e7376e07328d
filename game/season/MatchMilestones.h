// The milestones of a match's balls and the followers they bring: each ball and each complete
// over counted, weighted by the batsman's rating and the team's advertising.
#pragma once

#include "game/season/MatchEvent.h"

#include <cstdint>
#include <vector>

class MatchMilestones {
  public:
    using Over = std::vector<MatchEventToPlayer>;

    uint32_t fours = 0;
    uint32_t sixes = 0;
    uint32_t wickets = 0;
    // Within one over: three fours in a row (a fourth starts a new run), all six balls sixes,
    // three wickets in a row (a fourth is the same hat-trick), all six balls dots.
    uint32_t threeFours = 0;
    uint32_t sixSixes = 0;
    uint32_t hattricks = 0;
    uint32_t maidenOvers = 0;
    // Signed and wide: wickets and hat-tricks subtract their weight, and a deficit is kept
    // until the end rather than wrapped.
    int64_t followers = 0;

    // The complete overs of six balls in order; a last over short of six is left out.
    static std::vector<Over> CompleteOvers(const std::vector<MatchEventToPlayer>& balls);
    // Fours, sixes and wickets over every ball; the other milestones over the complete overs,
    // each weighed by the batsman of the ball that completes it.
    static MatchMilestones Count(const std::vector<MatchEventToPlayer>& balls,
                                 const std::vector<Over>& overs, int64_t teamMultiplier);
    // factor x trunc(rating) x the team's advertising multiplier.
    static int64_t Weight(int factor, float performance, int64_t teamMultiplier);
    // What a won match adds: the six-sixes factor for the team's average rating.
    static int64_t WinBonus(float teamAverage, int64_t teamMultiplier);
    // The followers paid for a total; a deficit pays none.
    static uint32_t Payable(int64_t followers);
    // The match's followers are multiplied by the match number in the first season, and by
    // the match number plus ten times the season after it.
    static uint32_t SeasonFactor(int matchNo, int seasonNo);

  private:
    void CountBall(const MatchEventToPlayer& ball, int64_t teamMultiplier);
    void CountOver(const Over& over, int64_t teamMultiplier);
};
