/*
 * Keeps the ball's phase and its outcome in step with the tables in the header. A change is
 * checked first; a refused one is logged by name and leaves both fields as they were.
 */
#include "game/match/BallPhase.h"

#include "engine/core/Log.h"

#include <string>

const char* BallPhaseName(BallPhase phase) {
    static constexpr const char* NAMES[] = {"Waiting",    "RunUp",  "Delivery",
                                            "ShotWindow", "Stroke", "MissShot",
                                            "Struck",     "Beaten", "Ended"};
    auto i = static_cast<size_t>(phase);
    return i < std::size(NAMES) ? NAMES[i] : "?";
}

const char* BallEndName(BallEnd end) {
    static constexpr const char* NAMES[] = {"None",   "Bowled",  "Missed",
                                            "Caught", "Fielded", "Boundary"};
    auto i = static_cast<size_t>(end);
    return i < std::size(NAMES) ? NAMES[i] : "?";
}

bool BallCycle::Move(BallPhase to) {
    if (to == phase)
        return true;
    // Ended is refused here although the table lists moves to it, because only EndBall records how
    // the ball ended.
    if (to == BallPhase::Ended || !CanMove(phase, to)) {
        engine::Log::Warning(std::string("ball: no move from ") + BallPhaseName(phase) + " to " +
                             BallPhaseName(to));
        return false;
    }
    // The outcome is cleared only at the next run-up, so it can still be read after Ended has
    // moved on to Waiting.
    if (to == BallPhase::RunUp)
        end = BallEnd::None;
    phase = to;
    return true;
}

bool BallCycle::EndBall(BallEnd how) {
    if (!CanEnd(phase, how)) {
        engine::Log::Warning(std::string("ball: cannot end ") + BallEndName(how) + " from " +
                             BallPhaseName(phase));
        return false;
    }
    phase = BallPhase::Ended;
    end = how;
    return true;
}
