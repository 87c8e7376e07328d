// The one phase of the ball in play and how it ended, with every move a ball may make in one
// table. A ball ends once, in one way; a move the table does not hold is logged and refused.
#pragma once

#include <cstdint>

enum class BallPhase : int32_t {
    // Before the first ball, after a wicket (the lineup window) and after the innings.
    Waiting,
    RunUp,
    Delivery,
    // The ball is in the detection zone: the one stroke of the ball may start now.
    ShotWindow,
    // A stroke was started on the stopped ball; its contact frame has not come yet.
    Stroke,
    // A swing that hits nothing (a feint, a tired batsman's miss): the ball flies on past it.
    MissShot,
    Struck,
    // The ball went past the bat still on its delivery; the miss follows.
    Beaten,
    Ended,
    COUNT
};

enum class BallEnd : int32_t { None, Bowled, Missed, Caught, Fielded, Boundary, COUNT };

struct PhaseMove {
    BallPhase from;
    BallPhase to;
};

inline constexpr PhaseMove PHASE_MOVES[] = {
    {BallPhase::Waiting, BallPhase::RunUp},     {BallPhase::Ended, BallPhase::RunUp},
    {BallPhase::RunUp, BallPhase::Delivery},    {BallPhase::Delivery, BallPhase::ShotWindow},
    {BallPhase::ShotWindow, BallPhase::Stroke}, {BallPhase::ShotWindow, BallPhase::MissShot},
    {BallPhase::ShotWindow, BallPhase::Beaten}, {BallPhase::MissShot, BallPhase::Beaten},
    {BallPhase::Stroke, BallPhase::Struck},     {BallPhase::Delivery, BallPhase::Ended},
    {BallPhase::ShotWindow, BallPhase::Ended},  {BallPhase::MissShot, BallPhase::Ended},
    {BallPhase::Struck, BallPhase::Ended},      {BallPhase::Beaten, BallPhase::Ended},
    {BallPhase::Ended, BallPhase::Waiting},
};

// The phases from which a ball may end in each way.
struct EndFrom {
    BallEnd end;
    BallPhase from;
};

inline constexpr EndFrom BALL_ENDS[] = {
    {BallEnd::Bowled, BallPhase::Delivery}, {BallEnd::Bowled, BallPhase::ShotWindow},
    {BallEnd::Bowled, BallPhase::MissShot}, {BallEnd::Bowled, BallPhase::Beaten},
    {BallEnd::Missed, BallPhase::Beaten},   {BallEnd::Caught, BallPhase::Struck},
    {BallEnd::Fielded, BallPhase::Struck},  {BallEnd::Boundary, BallPhase::Struck},
};

constexpr bool CanMove(BallPhase from, BallPhase to) {
    for (const PhaseMove& move : PHASE_MOVES) {
        if (move.from == from && move.to == to)
            return true;
    }
    return false;
}

constexpr bool CanEnd(BallPhase from, BallEnd end) {
    for (const EndFrom& way : BALL_ENDS) {
        if (way.from == from && way.end == end)
            return true;
    }
    return false;
}

constexpr bool IsWicket(BallEnd end) {
    return end == BallEnd::Bowled || end == BallEnd::Caught;
}

const char* BallPhaseName(BallPhase phase);
const char* BallEndName(BallEnd end);

// The ball in play: its phase and, once it has ended, how.
class BallCycle {
  public:
    BallPhase Phase() const { return phase; }
    BallEnd End() const { return end; }
    // Moves to another phase that is not an end; false (and logged) when the table has no such
    // move. Staying where it is is no move and always allowed.
    bool Move(BallPhase to);
    // Ends the ball in one way; false (and logged) when it cannot end so from where it is.
    bool EndBall(BallEnd how);

  private:
    BallPhase phase = BallPhase::Waiting;
    BallEnd end = BallEnd::None;
};
