/*
 * Drives a BallCycle through its phases and checks that it agrees with the two tables behind it,
 * PHASE_MOVES for moves and BALL_ENDS for endings. Walk builds a cycle at a wanted phase, and the
 * tests then try a move or an ending on it and compare Phase() and End() with what they expect.
 * Move steps between phases but refuses Ended, which is entered through EndBall with a way of
 * ending. Some tests loop over the tables themselves, others hold handwritten cases, so a wrong
 * row in a table can still be caught.
 */
#include "game/match/BallPhase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using P = BallPhase;
using E = BallEnd;

// The counts bound loops that cast each integer from 0 back to its enum, so COUNT has to stay last
// and the values before it must run from zero without gaps.
constexpr int PHASES = static_cast<int>(P::COUNT);
constexpr int ENDS = static_cast<int>(E::COUNT);

// A ball walked along the moves of one story.
BallCycle Walk(const std::vector<P>& path) {
    // Starts a fresh cycle on each call, so an empty path gives the starting phase. A refused move
    // is recorded as a failure but the walk goes on, because gtest's ASSERT macros cannot be used
    // in a function that returns a value. Callers may therefore get a cycle in another phase than
    // they asked for.
    BallCycle cycle;
    for (P to : path)
        EXPECT_TRUE(cycle.Move(to)) << BallPhaseName(to);
    return cycle;
}

TEST(BallPhase, EveryMoveOfTheTableIsMadeAndEndingIsNotAMove) {
    for (const PhaseMove& move : PHASE_MOVES) {
        EXPECT_TRUE(CanMove(move.from, move.to));
        // CanMove accepts a row that leads to Ended while Move refuses it, so such a row is
        // checked only up to here.
        if (move.to == P::Ended)
            continue;
        BallCycle cycle;
        // Each phase of the table is reached from the start by the stories below.
        const std::vector<P> to[] = {{},
                                     {P::RunUp},
                                     {P::RunUp, P::Delivery},
                                     {P::RunUp, P::Delivery, P::ShotWindow},
                                     {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke},
                                     {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck},
                                     {P::RunUp, P::Delivery, P::ShotWindow, P::MissShot},
                                     {P::RunUp, P::Delivery, P::ShotWindow, P::Beaten}};
        // Tries the paths in turn until one stops in the row's from phase. If none does, the cycle
        // is left at the last path's phase and the ASSERT_EQ below stops the test, so a new phase
        // in the table needs a path here.
        for (const auto& path : to) {
            cycle = Walk(path);
            if (cycle.Phase() == move.from)
                break;
        }
        // No path above can finish in Ended, since Walk uses only Move. The cycle is replaced by
        // one that was bowled from Delivery.
        if (move.from == P::Ended) {
            cycle = Walk({P::RunUp, P::Delivery});
            ASSERT_TRUE(cycle.EndBall(E::Bowled));
        }
        ASSERT_EQ(cycle.Phase(), move.from);
        EXPECT_TRUE(cycle.Move(move.to))
            << BallPhaseName(move.from) << " " << BallPhaseName(move.to);
        EXPECT_EQ(cycle.Phase(), move.to);
    }
    // Struck is a phase that EndBall can leave, so the refusal here comes from Move itself and not
    // from an unsuitable phase.
    BallCycle struck = Walk({P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck});
    EXPECT_FALSE(struck.Move(P::Ended)) << "a ball ends only in one of its ways";
}

// Every story a ball can tell is allowed from the run-up to its one end, and back to the next.
TEST(BallPhase, TheStoriesOfABallAreAllowed) {
    struct Story {
        // Printed when an expectation fails, to tell which story broke.
        const char* what;
        std::vector<P> path;
        E end;
    };
    const Story stories[] = {
        {"bowled before the window", {P::RunUp, P::Delivery}, E::Bowled},
        {"bowled in the window", {P::RunUp, P::Delivery, P::ShotWindow}, E::Bowled},
        {"bowled through a swing", {P::RunUp, P::Delivery, P::ShotWindow, P::MissShot}, E::Bowled},
        {"bowled past the bat", {P::RunUp, P::Delivery, P::ShotWindow, P::Beaten}, E::Bowled},
        {"left alone", {P::RunUp, P::Delivery, P::ShotWindow, P::Beaten}, E::Missed},
        {"a feint or a miss",
         {P::RunUp, P::Delivery, P::ShotWindow, P::MissShot, P::Beaten},
         E::Missed},
        {"caught", {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck}, E::Caught},
        {"fielded", {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck}, E::Fielded},
        {"boundary", {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck}, E::Boundary},
    };
    for (const Story& story : stories) {
        BallCycle cycle = Walk(story.path);
        EXPECT_TRUE(cycle.EndBall(story.end)) << story.what;
        // Goes to the next ball by way of Waiting; the direct step from Ended to RunUp is checked
        // in the last test.
        EXPECT_TRUE(cycle.Move(P::Waiting)) << story.what;
        EXPECT_TRUE(cycle.Move(P::RunUp)) << story.what;
    }
}

TEST(BallPhase, MovesOffTheTableAreRefusedAndChangeNothing) {
    struct Case {
        std::vector<P> path;
        P to;
    };
    const Case cases[] = {
        {{}, P::Struck},
        {{}, P::Delivery},
        {{P::RunUp}, P::ShotWindow},
        {{P::RunUp, P::Delivery}, P::Struck},
        {{P::RunUp, P::Delivery}, P::RunUp},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck}, P::ShotWindow},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck}, P::Beaten},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Beaten}, P::Stroke},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Beaten}, P::Waiting},
        // No swing before the window, one swing in it, and a stroke stops the ball at the bat.
        {{P::RunUp, P::Delivery}, P::Stroke},
        {{P::RunUp, P::Delivery}, P::MissShot},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::MissShot}, P::Stroke},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Stroke}, P::MissShot},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::Stroke}, P::Beaten},
        {{P::RunUp, P::Delivery, P::ShotWindow, P::MissShot}, P::Struck},
    };
    for (const Case& c : cases) {
        BallCycle cycle = Walk(c.path);
        // Read from the cycle so that CanMove and Move are asked about the same phase. For the
        // path RunUp, Delivery with the target RunUp, before is Delivery, both calls must return
        // false and the phase must still be Delivery.
        P before = cycle.Phase();
        EXPECT_FALSE(CanMove(before, c.to));
        EXPECT_FALSE(cycle.Move(c.to)) << BallPhaseName(before) << " " << BallPhaseName(c.to);
        EXPECT_EQ(cycle.Phase(), before);
    }
}

// The ways a ball ends, each from where it can happen: the stumps before the bat touched it, a
// miss once it is past the bat, a catch, a gather or a boundary off a struck ball.
TEST(BallPhase, EachWayOfEndingComesFromItsPhases) {
    const std::vector<P> delivery = {P::RunUp, P::Delivery};
    const std::vector<P> window = {P::RunUp, P::Delivery, P::ShotWindow};
    const std::vector<P> beaten = {P::RunUp, P::Delivery, P::ShotWindow, P::Beaten};
    const std::vector<P> swung = {P::RunUp, P::Delivery, P::ShotWindow, P::MissShot};
    const std::vector<P> stroke = {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke};
    const std::vector<P> struck = {P::RunUp, P::Delivery, P::ShotWindow, P::Stroke, P::Struck};
    struct Case {
        // Points at one of the vectors above, which must outlive the cases.
        const std::vector<P>* path;
        E end;
        bool ends;
    };
    const Case cases[] = {
        {&delivery, E::Bowled, true},  {&window, E::Bowled, true},    {&beaten, E::Bowled, true},
        {&beaten, E::Missed, true},    {&struck, E::Caught, true},    {&struck, E::Fielded, true},
        {&struck, E::Boundary, true},  {&struck, E::Bowled, false},   {&struck, E::Missed, false},
        {&window, E::Missed, false},   {&delivery, E::Caught, false}, {&beaten, E::Fielded, false},
        {&window, E::Boundary, false}, {&swung, E::Bowled, true},     {&swung, E::Missed, false},
        {&swung, E::Fielded, false},   {&stroke, E::Bowled, false},   {&stroke, E::Missed, false},
        {&stroke, E::Caught, false},
    };
    for (const Case& c : cases) {
        BallCycle cycle = Walk(*c.path);
        P before = cycle.Phase();
        // A refused ending must leave no trace. Missed from the window returns false, keeps
        // ShotWindow and leaves End() at None, while Bowled from the same phase returns true,
        // moves to Ended and stores Bowled.
        EXPECT_EQ(cycle.EndBall(c.end), c.ends)
            << BallPhaseName(before) << " " << BallEndName(c.end);
        EXPECT_EQ(cycle.Phase(), c.ends ? P::Ended : before);
        EXPECT_EQ(cycle.End(), c.ends ? c.end : E::None);
    }
    BallCycle idle;
    EXPECT_FALSE(idle.EndBall(E::Bowled)) << "no ball is in play before the run-up";
}

TEST(BallPhase, ABallEndsOnceAndTheNextRunUpStartsAfresh) {
    for (const EndFrom& way : BALL_ENDS) {
        // Brings the cycle to the row's from phase. ShotWindow needs no further step, Delivery
        // lies before it and takes a new, shorter walk, and the others go on from the window. The
        // results of these moves are not looked at, as the ASSERT_EQ on the phase catches a
        // refused one.
        BallCycle cycle = Walk({P::RunUp, P::Delivery, P::ShotWindow});
        if (way.from == P::Delivery)
            cycle = Walk({P::RunUp, P::Delivery});
        else if (way.from == P::Beaten)
            cycle.Move(P::Beaten);
        else if (way.from == P::MissShot)
            cycle.Move(P::MissShot);
        else if (way.from == P::Stroke || way.from == P::Struck)
            cycle.Move(P::Stroke);
        // Struck takes two steps: the chain above has already moved to Stroke.
        if (way.from == P::Struck)
            cycle.Move(P::Struck);
        ASSERT_EQ(cycle.Phase(), way.from);
        ASSERT_TRUE(cycle.EndBall(way.end));
        // The way that just succeeded is tried again too, so ending twice alike is refused as
        // well.
        for (int e = 0; e < ENDS; ++e)
            EXPECT_FALSE(cycle.EndBall(static_cast<E>(e))) << BallEndName(way.end);
        for (int p = 0; p < PHASES; ++p) {
            auto to = static_cast<P>(p);
            // RunUp and Waiting are legal after Ended, and making either move here would take the
            // cycle out of the phase under test.
            if (to != P::RunUp && to != P::Waiting && to != P::Ended) {
                EXPECT_FALSE(cycle.Move(to)) << BallPhaseName(to);
            }
        }
        // Checked after the refused calls, to show that none of them overwrote the stored way of
        // ending.
        EXPECT_EQ(cycle.End(), way.end);
        EXPECT_EQ(IsWicket(cycle.End()), way.end == E::Bowled || way.end == E::Caught);
        // The end stays readable until the next run-up, which resets it to None.
        ASSERT_TRUE(cycle.Move(P::RunUp));
        EXPECT_EQ(cycle.End(), E::None);
    }
}

}  // namespace
