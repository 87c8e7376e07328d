/*
 * Keeps the score of a chase ball by ball and decides how it ends. A pair is set first; runs and
 * wickets then build up the ball in progress, and CountBall files it under the current over and
 * ends the innings when the overs run out. PlaysOn ends it on the target or on wickets. Batters
 * are referred to by index, with -1 for nobody.
 */
#include "game/season/Innings.h"

Innings::Innings(int target, Laws laws) : target(target), laws(laws) {}

// Batters are matched by name, so one who returns keeps his tally and only his slot is refreshed.
int Innings::Enter(const BatterId& batter) {
    for (size_t i = 0; i < batters.size(); ++i) {
        if (batters[i].batter.name == batter.name) {
            batters[i].batter.slot = batter.slot;
            return static_cast<int>(i);
        }
    }
    batters.push_back({batter});
    return static_cast<int>(batters.size()) - 1;
}

const BatterTally* Innings::Tally(int index) const {
    return index < 0 ? nullptr : &batters[static_cast<size_t>(index)];
}

void Innings::SetPair(const BatterId& onStrike, std::optional<BatterId> offStrike) {
    striker = Enter(onStrike);
    nonStriker = offStrike ? Enter(*offStrike) : -1;
    facing = striker;
}

void Innings::ScoreRuns(int scored) {
    runs += scored;
    ball.runs += scored;
    runsPerOver.back() += scored;
    if (striker >= 0)
        batters[static_cast<size_t>(striker)].runs += scored;
}

void Innings::TakeWicket() {
    ++wickets;
    ball.wicket = true;
    if (striker >= 0)
        batters[static_cast<size_t>(striker)].out = true;
}

bool Innings::ChangeStrike() {
    if (nonStriker < 0)
        return false;
    std::swap(striker, nonStriker);
    return true;
}

bool Innings::CountBall() {
    // An innings ends once: nothing after it counts.
    if (Ended())
        return false;
    ++balls;
    // The ball belongs to whoever faced it, even if a single has since swapped the strike; facing
    // moves to the new striker only afterwards.
    if (facing >= 0)
        ++batters[static_cast<size_t>(facing)].ballsFaced;
    thisOver.push_back(ball);
    ball = {};
    // The batters keep their ends when an over is done: only runs change the strike here.
    bool overDone = BallsOfOver() == 0;
    if (overDone)
        thisOver.clear();
    facing = striker;
    if (Overs() >= laws.maxOvers) {
        // A target reached on the very last ball still wins.
        bool won = runs >= target;
        End(won ? InningsOutcome::Won : InningsOutcome::Lost,
            won ? InningsEnd::TargetReached : InningsEnd::OversDone);
        return false;
    }
    if (overDone)
        runsPerOver.push_back(0);
    return true;
}

bool Innings::PlaysOn() {
    if (Ended())
        return false;
    if (runs >= target) {
        End(InningsOutcome::Won, InningsEnd::TargetReached);
        return false;
    }
    if (wickets < WICKETS_IN_AN_INNINGS)
        return true;
    End(InningsOutcome::Lost, InningsEnd::AllOut);
    return false;
}

void Innings::AllOut() {
    // PlaysOn goes first, so a target already reached counts as a win, not as all out.
    if (PlaysOn())
        End(InningsOutcome::Lost, InningsEnd::AllOut);
}

void Innings::End(InningsOutcome result, InningsEnd why) {
    outcome = result;
    endedBy = why;
}
