// What the match's scorecard needs from outside the innings: the fixture's numbers, the club's
// eleven and the opponent's squad (who bowls and who fields), and where the finished card is
// kept.
#pragma once

#include "game/roster/RosterTypes.h"
#include "game/season/Innings.h"
#include "game/season/Scorecard.h"

#include <string>
#include <vector>

class MatchScorecard {
  public:
    static constexpr int BOWLERS = 5;

    // The card's head for the fixture being played against the opponent.
    static MatchSheet Header(const Innings& innings, Nationality opponent);
    // The head of a kept match's card, for the card of its replay: the fixture as it was then.
    static MatchSheet HeadOf(const MatchSheet& kept);
    // The opponent's eleven, by name: a squad too short is made up with numbered players.
    static std::vector<std::string> OpponentEleven(Nationality nation);
    // Adds the finished match to the club's records; a failure is logged and play goes on.
    static void Keep(const MatchSheet& sheet);
};
