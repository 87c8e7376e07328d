// Milestone accounting of one match.
#include "game/season/MatchMilestones.h"

#include "game/roster/InGamePlayer.h"
#include "game/season/Innings.h"
#include "game/season/MatchEventHandler.h"

#include <algorithm>
#include <limits>

namespace {

// Turns a match's list of balls into milestone counts and a signed follower total. The balls are
// first cut into overs of six, then Count makes two passes: one over the single balls, one over
// the complete overs for patterns within an over. Both passes change the same followers field, so
// a ball can pay twice: six sixes at rating 80 and multiplier 1 bring 6 x 1600, then 40000 more.
// The total stays signed until Payable clamps it.
constexpr int SEASON_FACTOR = 10;

// The counters of one over; each starts at 0 with the over.
struct OverCounters {
    // The dots and sixes are totals that nothing resets within the over; the other two are runs
    // that a different kind of ball breaks.
    int dots = 0;
    int sixes = 0;
    int wicketsInARow = 0;
    int foursInARow = 0;
};

// A ball without a player rates 0: it still raises the counters, but its weight is zero.
float PerformanceOf(const MatchEventToPlayer& ball) {
    return ball.PlayerRef ? ball.PlayerRef->Performance : 0.0f;
}

}  // namespace

std::vector<MatchMilestones::Over> MatchMilestones::CompleteOvers(
    const std::vector<MatchEventToPlayer>& balls) {
    std::vector<Over> overs;
    Over over;
    for (const MatchEventToPlayer& ball : balls) {
        over.push_back(ball);
        if (over.size() == Innings::BALLS_PER_OVER) {
            overs.push_back(std::move(over));
            // A moved-from vector has no guaranteed content, so it is emptied before the next over
            // is gathered.
            over.clear();
        }
    }
    return overs;
}

MatchMilestones MatchMilestones::Count(const std::vector<MatchEventToPlayer>& balls,
                                       const std::vector<Over>& overs, int64_t teamMultiplier) {
    MatchMilestones counted;
    for (const MatchEventToPlayer& ball : balls)
        counted.CountBall(ball, teamMultiplier);
    for (const Over& over : overs)
        counted.CountOver(over, teamMultiplier);
    return counted;
}

int64_t MatchMilestones::Weight(int factor, float performance, int64_t teamMultiplier) {
    // The rating loses its fraction before multiplying: a four at rating 79.9 with multiplier 2
    // gives 10 x 79 x 2 = 1580.
    return factor * static_cast<int64_t>(performance) * teamMultiplier;
}

int64_t MatchMilestones::WinBonus(float teamAverage, int64_t teamMultiplier) {
    return MatchEventHandler::factor_hitAllSixesInAnOver * static_cast<int64_t>(teamAverage) *
           teamMultiplier;
}

uint32_t MatchMilestones::Payable(int64_t followers) {
    // Clamped while still signed and 64 bits wide, since the cast alone would wrap: -400 pays 0
    // rather than 4294966896.
    return static_cast<uint32_t>(
        std::clamp<int64_t>(followers, 0, std::numeric_limits<uint32_t>::max()));
}

uint32_t MatchMilestones::SeasonFactor(int matchNo, int seasonNo) {
    const int factor = seasonNo == 1 ? matchNo : matchNo + SEASON_FACTOR * seasonNo;
    return static_cast<uint32_t>(std::max(factor, 0));
}

void MatchMilestones::CountBall(const MatchEventToPlayer& ball, int64_t teamMultiplier) {
    const float performance = PerformanceOf(ball);
    switch (ball.Event) {
        case MatchEvent::FourRun:
            followers += Weight(MatchEventHandler::factor_hitAFour, performance, teamMultiplier);
            ++fours;
            break;
        case MatchEvent::SixRun:
            followers += Weight(MatchEventHandler::factor_hitASix, performance, teamMultiplier);
            ++sixes;
            break;
        case MatchEvent::Out:
            followers -= Weight(MatchEventHandler::factor_wicket, performance, teamMultiplier);
            ++wickets;
            break;
        default:
            break;
    }
}

void MatchMilestones::CountOver(const Over& over, int64_t teamMultiplier) {
    OverCounters c;
    for (const MatchEventToPlayer& ball : over) {
        const float performance = PerformanceOf(ball);
        switch (ball.Event) {
            case MatchEvent::ZeroRun:
                // Tested before the increment, so five earlier dots make this the sixth and last
                // ball of the over.
                if (c.dots == 5) {
                    ++maidenOvers;
                    followers +=
                        Weight(MatchEventHandler::factor_maidenOver, performance, teamMultiplier);
                }
                ++c.dots;
                c.wicketsInARow = c.foursInARow = 0;
                break;
            case MatchEvent::FourRun:
                c.wicketsInARow = 0;
                // The third four pays and restarts the run at 0, so six fours in one over count as
                // two runs of three.
                if (c.foursInARow == 2) {
                    ++threeFours;
                    followers += Weight(MatchEventHandler::factor_hitConsecutiveThreeFours,
                                        performance, teamMultiplier);
                    c.foursInARow = 0;
                } else {
                    ++c.foursInARow;
                }
                break;
            case MatchEvent::SixRun:
                if (c.sixes == 5) {
                    ++sixSixes;
                    followers += Weight(MatchEventHandler::factor_hitAllSixesInAnOver, performance,
                                        teamMultiplier);
                }
                ++c.sixes;
                c.wicketsInARow = c.foursInARow = 0;
                break;
            case MatchEvent::Out:
                // The counter runs on past 2, so a fourth wicket in a row does not match again. A
                // run cannot cross into the next over, whose counters start at 0.
                if (c.wicketsInARow == 2) {
                    ++hattricks;
                    followers -= Weight(MatchEventHandler::factor_getThreeWicketsInARow,
                                        performance, teamMultiplier);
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
