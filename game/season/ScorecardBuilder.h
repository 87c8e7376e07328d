// Builds a scorecard ball by ball: each ball changes a handful of figures, so keeping the card
// costs a ball next to nothing. The same steps rebuild a kept card from its sheet.
#pragma once

#include "game/season/Scorecard.h"

#include <vector>

class ScorecardBuilder {
  public:
    // The bowlers a side uses: twenty overs shared four each.
    static constexpr int BOWLERS = 5;

    // Starts the card of a sheet; its balls, if any, are counted at once.
    void Begin(MatchSheet sheet);
    // A batter comes in: the next place in the list of batters.
    void AddBatter(const std::string& name);
    void Add(const BallFacts& ball);
    void Finish(InningsOutcome outcome, InningsEnd endedBy);
    const Scorecard& Card() const { return card; }

    // The whole card of a kept match.
    static Scorecard Build(const MatchSheet& sheet);
    // Who bowls each over, by place in the list of bowlers: seeded, nobody bowls two overs in a
    // row and the overs are shared out as evenly as the laws allow.
    static std::vector<int> BowlingOrder(unsigned seed, int overs, int bowlers);

  private:
    BatterInnings& Batter(int place);
    const std::string& NameOf(const std::vector<std::string>& names, int place) const;
    void CountRuns(const BallFacts& ball, BatterInnings& striker);
    void CountWicket(const BallFacts& ball, BatterInnings& striker, const std::string& bowler);
    void CountPartnership(const BallFacts& ball, bool wicket);
    OverFigures& ThisOver();
    BowlerFigures& Bowling(int over);

    Scorecard card;
    std::vector<int> bowlingOrder;
    // Takes the balls of an over no bowler was chosen for (a sheet without bowlers).
    BowlerFigures unnamedBowler;
    bool standBroken = true;
};
