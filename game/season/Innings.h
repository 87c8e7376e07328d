// One chase, ball by ball: the score, the overs, the wickets, the batting pair and who is on
// strike, each batter's tally and how the innings ended. Its laws are the only place these
// numbers change; the match's controller tells it what happened and reads what follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A batter of the chase, by place in the batting order and by name.
struct BatterId {
    int slot = -1;
    std::string name;
};

struct BatterTally {
    BatterId batter;
    int runs = 0;
    int ballsFaced = 0;
    bool out = false;
};

// One counted ball of the current over, as the score bar shows it.
struct BallMark {
    int runs = 0;
    bool wicket = false;
};

enum class InningsOutcome { InProgress, Won, Lost };
enum class InningsEnd { None, TargetReached, OversDone, AllOut };

class Innings {
  public:
    static constexpr int BALLS_PER_OVER = 6;
    static constexpr int DEFAULT_MAX_OVERS = 20;
    static constexpr int WICKETS_IN_AN_INNINGS = 10;

    struct Laws {
        int maxOvers = DEFAULT_MAX_OVERS;
    };

    Innings() = default;
    Innings(int target, Laws laws);

    // Only a single (an odd number of runs) changes the strike.
    static bool RunsChangeStrike(int runs) { return runs % 2 == 1; }

    // The two at the crease; the first takes strike.
    void SetPair(const BatterId& onStrike, std::optional<BatterId> offStrike);
    void ScoreRuns(int runs);
    void TakeWicket();
    // Swaps the pair; false when there is no non-striker, who then keeps nobody's strike.
    bool ChangeStrike();
    // Counts the ball just played; false once the last over is done or the innings is over.
    bool CountBall();
    // The test before each ball: the target reached or ten wickets down end the innings.
    bool PlaysOn();
    // Nobody is left to bat: the innings ends, also short of ten wickets.
    void AllOut();

    int Target() const { return target; }
    int MaxOvers() const { return laws.maxOvers; }
    int Balls() const { return balls; }
    int Overs() const { return balls / BALLS_PER_OVER; }
    int BallsOfOver() const { return balls % BALLS_PER_OVER; }
    int Runs() const { return runs; }
    int Wickets() const { return wickets; }
    const BatterTally* Striker() const { return Tally(striker); }
    const BatterTally* NonStriker() const { return Tally(nonStriker); }
    const std::vector<BatterTally>& Batters() const { return batters; }
    const std::vector<int>& RunsPerOver() const { return runsPerOver; }
    const std::vector<BallMark>& ThisOver() const { return thisOver; }
    InningsOutcome Outcome() const { return outcome; }
    InningsEnd EndedBy() const { return endedBy; }
    bool Ended() const { return outcome != InningsOutcome::InProgress; }

  private:
    int Enter(const BatterId& batter);
    const BatterTally* Tally(int index) const;
    void End(InningsOutcome result, InningsEnd why);

    int target = 0;
    Laws laws;
    int balls = 0;
    int runs = 0;
    int wickets = 0;
    std::vector<BatterTally> batters;
    int striker = -1;
    int nonStriker = -1;
    // Who faced the ball being played: the striker when it was bowled.
    int facing = -1;
    BallMark ball;
    std::vector<int> runsPerOver{0};
    std::vector<BallMark> thisOver;
    InningsOutcome outcome = InningsOutcome::InProgress;
    InningsEnd endedBy = InningsEnd::None;
};
