/*
 * Turns the running totals of an innings into single balls for the builder, by comparing each
 * total with the value kept from the previous ball. Start resets those values for a new innings.
 * Stroke and dismissal notes wait in pending until Observe sees the ball count rise, so they must
 * arrive before that call.
 */
#include "game/season/ScorecardRecorder.h"

#include <algorithm>

void ScorecardRecorder::Start(MatchSheet header) {
    builder.Begin(std::move(header));
    pending = {};
    facedBefore.clear();
    ballsBefore = 0;
    runsBefore = 0;
    wicketsBefore = 0;
}

void ScorecardRecorder::NoteOut(Dismissal how, int catcher) {
    pending.out = how;
    pending.catcher = how == Dismissal::Caught ? catcher : BallFacts::NOBODY;
}

void ScorecardRecorder::Observe(const Innings& innings) {
    // New batters go in first: Facer reads facedBefore at each batter's place and needs an entry
    // there.
    TakeNewBatters(innings);
    if (innings.Balls() > ballsBefore)
        CountBall(innings);
    if (innings.Ended() && !Finished())
        builder.Finish(innings.Outcome(), innings.EndedBy());
}

void ScorecardRecorder::TakeNewBatters(const Innings& innings) {
    const std::vector<BatterTally>& batters = innings.Batters();
    for (size_t i = facedBefore.size(); i < batters.size(); ++i) {
        builder.AddBatter(batters[i].batter.name);
        facedBefore.push_back(0);
    }
}

int ScorecardRecorder::PlaceOf(const BatterTally* tally, const Innings& innings) const {
    // The place is the distance from the first element, so the tally must point into Batters()
    // itself.
    return tally ? static_cast<int>(tally - innings.Batters().data()) : BallFacts::NOBODY;
}

// The batter whose balls faced went up; the striker when the innings says nothing new.
int ScorecardRecorder::Facer(const Innings& innings) const {
    const std::vector<BatterTally>& batters = innings.Batters();
    for (size_t i = 0; i < batters.size(); ++i) {
        if (batters[i].ballsFaced > facedBefore[i])
            return static_cast<int>(i);
    }
    return PlaceOf(innings.Striker(), innings);
}

void ScorecardRecorder::CountBall(const Innings& innings) {
    BallFacts ball = pending;
    ball.striker = std::max(Facer(innings), 0);
    // The strike may have changed with the runs: the partner is whichever of the pair did not face.
    const int striker = PlaceOf(innings.Striker(), innings);
    // Batter 0 faces and takes a single: the strike is now with 1, so 1 is the partner. After two
    // runs 0 still has it, and NonStriker() gives the partner.
    ball.nonStriker = striker == ball.striker ? PlaceOf(innings.NonStriker(), innings) : striker;
    ball.runs = innings.Runs() - runsBefore;
    if (innings.Wickets() > wicketsBefore && ball.out == Dismissal::NotOut)
        ball.out = Dismissal::Bowled;
    // No wicket fell, so a noted dismissal and catcher are dropped; the stroke's direction stays.
    if (innings.Wickets() == wicketsBefore)
        ball = BallFacts{ball.striker,      ball.nonStriker,   ball.runs,
                         Dismissal::NotOut, BallFacts::NOBODY, ball.direction};
    builder.Add(ball);
    pending = {};
    for (size_t i = 0; i < facedBefore.size(); ++i)
        facedBefore[i] = innings.Batters()[i].ballsFaced;
    ballsBefore = innings.Balls();
    runsBefore = innings.Runs();
    wicketsBefore = innings.Wickets();
}
