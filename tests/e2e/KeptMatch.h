// A kept match for the records screens' tests: a chase of 150 with every kind of ball in it.
#pragma once

#include "game/season/Scorecard.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace shell_test {

// A chase won in the last over: boundaries, singles, a catch and a bowled, strokes all round.
inline MatchSheet KeptMatch(int match, int season = 3) {
    MatchSheet sheet;
    sheet.season = season;
    sheet.match = match;
    sheet.target = 150;
    // The seed follows the match number, so sheets kept for different matches differ in it: match
    // 0 gets 7, match 3 gets 10.
    sheet.bowlingSeed = 7u + static_cast<unsigned>(match);
    sheet.club = "India";
    sheet.opponent = "Australia";
    sheet.squad = {"Arjun Rao",    "Vikram Sethi", "Kabir Das",  "Rohan Mehta",
                   "Ishan Kapoor", "Dev Malhotra", "Aarav Nair", "Sameer Joshi",
                   "Karan Bedi",   "Nikhil Sen",   "Tarun Gill"};
    sheet.fielders = {"Brody Pennywhistle", "Callum Dunsmere",    "Corbin Yarrawell",
                      "Declan Marrowby",    "Fletcher Gumbridge", "Hamish Ironbark",
                      "Harlan Korrabee",    "Jarrah Coolabin",    "Lachlan Brimworth",
                      "Bailey Saltbush"};
    // The bowlers are the last five fielders, indices 5 to 9, so each bowler is also in the field.
    sheet.bowlers.assign(sheet.fielders.end() - 5, sheet.fielders.end());
    sheet.batters = {sheet.squad[0], sheet.squad[1]};
    int striker = 0, other = 1, runs = 0;
    // From 0 up an entry is the runs scored, -1 is a catch and -2 a bowled. One pass of twenty
    // balls gives 38 runs and two wickets.
    const int pattern[] = {1, 0, 4, 2, 6, 1, 0, 1, 4, 3, 0, 2, -1, 1, 6, 0, 1, 2, 4, -2};
    for (int ball = 0; ball < 118 && runs < sheet.target; ++ball) {
        // The match number shifts the starting point: match 3 opens with the 2 at index 3.
        const int kind = pattern[(ball + match) % std::size(pattern)];
        BallFacts facts{striker, other, std::max(kind, 0)};
        // Once the whole squad has batted, a negative kind falls through as a ball without runs,
        // which keeps the squad index below in range.
        if (kind < 0 && sheet.batters.size() < sheet.squad.size()) {
            facts.out = kind == -1 ? Dismissal::Caught : Dismissal::Bowled;
            // There are ten fielders, so the remainder is a valid index for the catcher.
            facts.catcher = kind == -1 ? ball % 10 : BallFacts::NOBODY;
            sheet.balls.push_back(facts);
            sheet.batters.push_back(sheet.squad[sheet.batters.size()]);
            // The new batter takes the striker's place and the other end stays put: the first
            // wicket makes the striker 2.
            striker = static_cast<int>(sheet.batters.size()) - 1;
            continue;
        }
        // Stepping by 3 modulo 8 reaches all eight directions in eight successive balls: 0, 3, 6,
        // 1, 4, 7, 2, 5.
        facts.direction = facts.runs ? (ball * 3) % 8 : BallFacts::NO_DIRECTION;
        sheet.balls.push_back(facts);
        runs += facts.runs;
        if (Innings::RunsChangeStrike(facts.runs))
            std::swap(striker, other);
    }
    sheet.outcome = runs >= sheet.target ? InningsOutcome::Won : InningsOutcome::Lost;
    sheet.endedBy = runs >= sheet.target ? InningsEnd::TargetReached : InningsEnd::OversDone;
    return sheet;
}

}  // namespace shell_test
