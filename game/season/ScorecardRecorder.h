// Keeps the scorecard of the innings being played: it reads each ball off the innings as it is
// counted (who faced, the runs, a wicket) and takes from the match what the innings does not
// hold (how the batter was out, who caught him, where the stroke went).
#pragma once

#include "game/season/Innings.h"
#include "game/season/ScorecardBuilder.h"

#include <vector>

class ScorecardRecorder {
  public:
    // A new card for the innings about to start, with the fixture's names and numbers.
    void Start(MatchSheet header);
    // Every change of the innings; a ball counted since the last one goes on the card.
    void Observe(const Innings& innings);
    // Where the stroke of the ball in play went.
    void NoteStroke(int direction) { pending.direction = direction; }
    // How the batter of the ball in play was out; the catcher is a place among the fielders.
    void NoteOut(Dismissal how, int catcher);
    const Scorecard& Card() const { return builder.Card(); }
    bool Finished() const { return Card().sheet.outcome != InningsOutcome::InProgress; }

  private:
    void TakeNewBatters(const Innings& innings);
    void CountBall(const Innings& innings);
    int Facer(const Innings& innings) const;
    int PlaceOf(const BatterTally* tally, const Innings& innings) const;

    ScorecardBuilder builder;
    BallFacts pending;
    std::vector<int> facedBefore;
    int ballsBefore = 0;
    int runsBefore = 0;
    int wicketsBefore = 0;
};
