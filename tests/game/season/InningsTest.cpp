/*
 * Checks the state of one chase ball by ball: runs, wickets, overs, strike, each batter's tally
 * and the way the innings ends. Most tests start from Chase, which puts A on strike and B at the
 * other end, and play whole deliveries through Ball. Others call ScoreRuns, TakeWicket and
 * CountBall directly, to reach a score without playing every ball. A delivery is complete only
 * with CountBall, which also reports whether play goes on. Once an end is reached, later calls
 * must not alter it.
 */
#include "game/season/Innings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A chase under way with A on strike and B at the other end.
Innings Chase(int target, Innings::Laws laws = {}) {
    // Tests that are not about winning pass a target of 1000, far above the runs they score, so
    // the chase cannot end early.
    Innings innings(target, laws);
    innings.SetPair({0, "A"}, BatterId{1, "B"});
    return innings;
}

// One ball: its runs (changing ends on an odd number), then counted.
bool Ball(Innings& innings, int runs) {
    // The runs are scored before the ends change, so they go to the batter who hit them. The ball
    // is counted after the change and must still be credited to the one who faced it.
    innings.ScoreRuns(runs);
    if (Innings::RunsChangeStrike(runs))
        innings.ChangeStrike();
    return innings.CountBall();
}

// A dash stands for an empty striker's end, so a comparison fails readably instead of following a
// null pointer.
std::string StrikerOf(const Innings& innings) {
    return innings.Striker() ? innings.Striker()->batter.name : "-";
}

// At 99 of 100 play goes on; the hundredth run ends it. Reaching the target is enough, without a
// run more.
TEST(Innings, TargetReachedExactlyIsAWin) {
    Innings innings = Chase(100);
    innings.ScoreRuns(99);
    EXPECT_TRUE(innings.PlaysOn());
    innings.ScoreRuns(1);
    EXPECT_EQ(innings.Runs(), 100);
    EXPECT_FALSE(innings.PlaysOn());
    EXPECT_EQ(innings.Outcome(), InningsOutcome::Won);
    EXPECT_EQ(innings.EndedBy(), InningsEnd::TargetReached);
}

// The marks are those of the current over, so the sixth ball empties them: after 7 balls there is
// one over, one ball and one mark. 119 balls are 19 * 6 + 5, the last count before the default
// length ends play.
TEST(Innings, BallsMakeOversOfSix) {
    struct Case {
        int balls;
        int overs;
        int ofOver;
        size_t marks;
    };
    const Case cases[] = {{1, 0, 1, 1}, {5, 0, 5, 5}, {6, 1, 0, 0}, {7, 1, 1, 1}, {119, 19, 5, 5}};
    for (const Case& c : cases) {
        Innings innings = Chase(1000);
        for (int i = 0; i < c.balls; ++i)
            ASSERT_TRUE(innings.CountBall()) << c.balls;
        EXPECT_EQ(innings.Overs(), c.overs) << c.balls;
        EXPECT_EQ(innings.BallsOfOver(), c.ofOver) << c.balls;
        EXPECT_EQ(innings.ThisOver().size(), c.marks) << c.balls;
    }
}

TEST(Innings, TheMarksOfAnOverAndItsRunsAreKept) {
    Innings innings = Chase(1000);
    for (int runs : {4, 0, 6, 1, 2})
        Ball(innings, runs);
    // The wicket is the sixth ball and adds no runs, so the over closes with 4 + 0 + 6 + 1 + 2 =
    // 13. The next ball then opens a new list of marks.
    innings.TakeWicket();
    innings.CountBall();
    Ball(innings, 2);
    ASSERT_EQ(innings.ThisOver().size(), 1u);
    EXPECT_EQ(innings.ThisOver()[0].runs, 2);
    EXPECT_EQ(innings.RunsPerOver(), (std::vector<int>{13, 2}));
    // A second innings is stopped within the over, where the wicket's mark can still be seen.
    Innings open = Chase(1000);
    Ball(open, 4);
    open.TakeWicket();
    open.CountBall();
    ASSERT_EQ(open.ThisOver().size(), 2u);
    EXPECT_EQ(open.ThisOver()[0].runs, 4);
    EXPECT_TRUE(open.ThisOver()[1].wicket);
}

TEST(Innings, OnlyOddRunsChangeTheStrike) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true},  {2, false},
                                          {3, true},  {4, false}, {6, false}};
    for (auto [runs, changes] : cases) {
        EXPECT_EQ(Innings::RunsChangeStrike(runs), changes) << runs;
        Innings innings = Chase(1000);
        Ball(innings, runs);
        EXPECT_EQ(StrikerOf(innings), changes ? "B" : "A") << runs;
    }
}

// Finishing an over does not swap the batters by itself. The odd runs of its last ball do, so
// after a single on the sixth ball B faces the next over.
TEST(Innings, TheEndOfAnOverKeepsTheEnds) {
    const std::pair<int, const char*> cases[] = {{0, "A"}, {1, "B"}, {2, "A"}, {3, "B"}};
    for (auto [lastBallRuns, striker] : cases) {
        Innings innings = Chase(1000);
        for (int i = 0; i < 5; ++i)
            Ball(innings, 0);
        EXPECT_EQ(StrikerOf(innings), "A");
        Ball(innings, lastBallRuns);
        EXPECT_EQ(StrikerOf(innings), striker) << lastBallRuns;
        EXPECT_EQ(innings.Overs(), 1);
    }
}

// With nobody at the other end the call reports false and leaves the striker in place, rather than
// emptying his end.
TEST(Innings, AStrikeChangeWithoutANonStrikerKeepsTheStriker) {
    Innings innings(100, {});
    innings.SetPair({0, "A"}, std::nullopt);
    EXPECT_FALSE(innings.ChangeStrike());
    EXPECT_EQ(StrikerOf(innings), "A");
    EXPECT_EQ(innings.NonStriker(), nullptr);
}

TEST(Innings, EachBatterKeepsHisRunsAndTheBallsHeFaced) {
    Innings innings = Chase(1000);
    Ball(innings, 4);  // A
    Ball(innings, 1);  // A, then B on strike
    Ball(innings, 2);  // B
    innings.TakeWicket();
    innings.CountBall();  // B out
    // A is named again in the new pair, now as the non-striker. His tally must continue, so the
    // list grows to three batters and not four.
    innings.SetPair({4, "E"}, BatterId{0, "A"});
    Ball(innings, 6);  // E
    const auto& b = innings.Batters();
    ASSERT_EQ(b.size(), 3u);
    struct Want {
        std::string name;
        int runs;
        int faced;
        bool out;
    };
    // In order of first appearance. A faced the four and the single; B faced the two and the ball
    // that got him out.
    const Want want[] = {{"A", 5, 2, false}, {"B", 2, 2, true}, {"E", 6, 1, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b[i].batter.name, want[i].name);
        EXPECT_EQ(b[i].runs, want[i].runs) << want[i].name;
        EXPECT_EQ(b[i].ballsFaced, want[i].faced) << want[i].name;
        EXPECT_EQ(b[i].out, want[i].out) << want[i].name;
    }
    EXPECT_EQ(b[0].batter.slot, 0);
    EXPECT_EQ(innings.Runs(), 13);
}

TEST(Innings, HowAnInningsEnds) {
    struct Case {
        const char* what;
        int target;
        int runs;
        int wickets;
        int balls;
        bool allOutCalled;
        InningsOutcome outcome;
        InningsEnd end;
    };
    using O = InningsOutcome;
    using E = InningsEnd;
    // The first row is one run, one wicket and one ball short of each end. Where two ends meet,
    // the target wins: 100 runs on ball 120 are a win, not overs done.
    const Case cases[] = {
        {"under way", 100, 99, 9, 119, false, O::InProgress, E::None},
        {"target", 100, 100, 0, 10, false, O::Won, E::TargetReached},
        {"target on the last ball", 100, 100, 3, 120, false, O::Won, E::TargetReached},
        {"overs done one short", 100, 99, 3, 120, false, O::Lost, E::OversDone},
        {"ten wickets", 100, 50, 10, 40, false, O::Lost, E::AllOut},
        {"nobody left to bat", 100, 50, 4, 40, true, O::Lost, E::AllOut},
        {"nobody left, target already reached", 100, 100, 4, 40, true, O::Won, E::TargetReached},
    };
    for (const Case& c : cases) {
        Innings innings = Chase(c.target);
        innings.ScoreRuns(c.runs);
        for (int i = 0; i < c.wickets; ++i)
            innings.TakeWicket();
        for (int i = 0; i < c.balls && !innings.Ended(); ++i)
            innings.CountBall();
        // AllOut covers an innings with no batter left before ten wickets have fallen. The other
        // rows ask PlaysOn, which has to judge the score even if no ball ended play.
        if (c.allOutCalled)
            innings.AllOut();
        else
            innings.PlaysOn();
        EXPECT_EQ(innings.Outcome(), c.outcome) << c.what;
        EXPECT_EQ(innings.EndedBy(), c.end) << c.what;
    }
}

// For 5 overs, balls 1 to 29 report that play goes on and ball 30 reports the end.
TEST(Innings, TheLastOverEndsTheInningsAtTheLawsLength) {
    const std::pair<int, int> cases[] = {{20, 120}, {5, 30}, {1, 6}};
    for (auto [overs, balls] : cases) {
        Innings innings = Chase(1000, {.maxOvers = overs});
        for (int i = 1; i < balls; ++i)
            ASSERT_TRUE(innings.CountBall()) << overs << " " << i;
        EXPECT_FALSE(innings.CountBall()) << overs;
        EXPECT_EQ(innings.EndedBy(), InningsEnd::OversDone);
    }
}

TEST(Innings, AnInningsEndsOnce) {
    Innings innings = Chase(100);
    for (int i = 0; i < Innings::WICKETS_IN_AN_INNINGS; ++i)
        innings.TakeWicket();
    EXPECT_FALSE(innings.PlaysOn());
    // These runs would pass the target of 100, but the innings was already lost by ten wickets.
    // Neither they nor 120 more balls may turn it into a win or into overs done.
    innings.ScoreRuns(200);
    EXPECT_FALSE(innings.PlaysOn());
    innings.AllOut();
    for (int ball = 0; ball < Innings::DEFAULT_MAX_OVERS * Innings::BALLS_PER_OVER; ++ball)
        EXPECT_FALSE(innings.CountBall());
    EXPECT_EQ(innings.Outcome(), InningsOutcome::Lost);
    EXPECT_EQ(innings.EndedBy(), InningsEnd::AllOut);
}

}  // namespace
