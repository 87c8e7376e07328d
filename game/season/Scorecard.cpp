/*
 * Works out the figures and phrases of a scorecard from totals already counted. Nothing here
 * changes the card, and the batter and partnership handed out are pointers into its own lists,
 * good only while those lists stand unchanged.
 */
#include "game/season/Scorecard.h"

#include <cstdio>

namespace {

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// 22 balls give "3.4": the part after the point counts balls and is no decimal fraction.
std::string OversText(int balls) {
    return std::to_string(balls / Innings::BALLS_PER_OVER) + "." +
           std::to_string(balls % Innings::BALLS_PER_OVER);
}

double BatterInnings::StrikeRate() const {
    // The 100.0 comes first so that the division is not a whole-number one: 45 runs off 30 balls
    // give 150.
    return balls == 0 ? 0.0 : 100.0 * runs / balls;
}

std::string BatterInnings::HowOut() const {
    if (how == Dismissal::Bowled)
        return "b " + bowler;
    if (how == Dismissal::Caught)
        return "c " + caughtBy + " b " + bowler;
    return "not out";
}

double BowlerFigures::Economy() const {
    return balls == 0 ? 0.0 : static_cast<double>(runs) * Innings::BALLS_PER_OVER / balls;
}

std::string BowlerFigures::Overs() const {
    return OversText(balls);
}

std::string Scorecard::Result() const {
    if (sheet.outcome == InningsOutcome::InProgress)
        return "in progress";
    if (sheet.outcome == InningsOutcome::Won) {
        // Balls of the full allowance not bowled; none left is worded as a win off the last ball.
        const int left = sheet.maxOvers * Innings::BALLS_PER_OVER - balls;
        const std::string by =
            "won by " + Plural(Innings::WICKETS_IN_AN_INNINGS - wickets, "wicket", "wickets");
        return left == 0 ? by + " off the last ball"
                         : by + " with " + Plural(left, "ball", "balls") + " left";
    }
    // The target is one more than the other side made: one short of it is a tie.
    const int margin = sheet.target - 1 - runs;
    // With a target of 150, 149 runs leave a margin of 0 and a tie, while 140 lose by 9.
    return margin <= 0 ? "tied" : "lost by " + Plural(margin, "run", "runs");
}

const BatterInnings* Scorecard::TopScorer() const {
    const BatterInnings* top = nullptr;
    for (const BatterInnings& batter : batters) {
        if (!top || batter.runs > top->runs)
            top = &batter;
    }
    return top;
}

const Partnership* Scorecard::BestPartnership() const {
    const Partnership* best = nullptr;
    for (const Partnership& stand : partnerships) {
        if (!best || stand.runs > best->runs)
            best = &stand;
    }
    return best;
}
