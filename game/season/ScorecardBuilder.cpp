/*
 * Builds a scorecard by counting one ball at a time. Begin resets the card, settles who bowls
 * which over and feeds any balls already in the sheet through Add, the same path a new ball takes,
 * so a rebuilt card and one counted live agree. Add updates batter, bowler, over, wicket and
 * partnership together, with the card's ball count deciding which over a ball belongs to. Begin
 * must come before Add, and Finish only records how the innings ended.
 */
#include "game/season/ScorecardBuilder.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace {

// NameOf returns a reference, so the empty name has to be an object that outlives the call.
const std::string NOBODY_NAMED;

BatterInnings Named(const std::string& name) {
    BatterInnings batter;
    batter.name = name;
    return batter;
}

}  // namespace

// Gives the place of a bowler for each over. The same seed and counts give the same order, which
// lets a card be built again without storing it. With two bowlers only the first over is open, and
// they take turns after it.
std::vector<int> ScorecardBuilder::BowlingOrder(unsigned seed, int overs, int bowlers) {
    std::vector<int> order;
    if (bowlers <= 0)
        return order;
    std::vector<int> bowled(static_cast<size_t>(bowlers), 0);
    for (int over = 0; over < overs; ++over) {
        // -1 matches no bowler, so everyone may bowl the first over.
        const int previous = order.empty() ? -1 : order.back();
        // The least used of those who did not bowl the last over; the seed breaks the ties.
        int fewest = overs;
        // A bowler's count is below the number of overs here, so the starting value cannot hide
        // the true minimum. A lone bowler is let through although he bowled the last over.
        for (int b = 0; b < bowlers; ++b) {
            if (b != previous || bowlers == 1)
                fewest = std::min(fewest, bowled[static_cast<size_t>(b)]);
        }
        std::vector<int> choice;
        for (int b = 0; b < bowlers; ++b) {
            if ((b != previous || bowlers == 1) && bowled[static_cast<size_t>(b)] == fewest)
                choice.push_back(b);
        }
        const unsigned roll =
            engine::Random::Hash(seed ^ engine::Random::Hash(static_cast<unsigned>(over) + 1));
        // The choice is not empty, since at least one bowler holds the minimum just found; the
        // remainder is therefore never taken by zero.
        const int pick = choice[roll % choice.size()];
        ++bowled[static_cast<size_t>(pick)];
        order.push_back(pick);
    }
    return order;
}

void ScorecardBuilder::Begin(MatchSheet sheet) {
    // Taken out of the sheet first, because Add puts each ball back into it; left in place, every
    // ball would be listed twice.
    std::vector<BallFacts> balls = std::move(sheet.balls);
    sheet.balls.clear();
    card = Scorecard{};
    card.sheet = std::move(sheet);
    card.sheet.balls.reserve(static_cast<size_t>(card.sheet.maxOvers) * Innings::BALLS_PER_OVER);
    bowlingOrder = BowlingOrder(card.sheet.bowlingSeed, card.sheet.maxOvers,
                                static_cast<int>(card.sheet.bowlers.size()));
    card.bowlers.reserve(card.sheet.bowlers.size());
    for (const std::string& name : card.sheet.bowlers)
        card.bowlers.push_back({name});
    card.batters.reserve(card.sheet.batters.size());
    for (const std::string& name : card.sheet.batters)
        card.batters.push_back(Named(name));
    // Must be set before the balls are counted, so that the first one opens a partnership.
    standBroken = true;
    for (const BallFacts& ball : balls)
        Add(ball);
}

const std::string& ScorecardBuilder::NameOf(const std::vector<std::string>& names,
                                            int place) const {
    return place >= 0 && static_cast<size_t>(place) < names.size()
               ? names[static_cast<size_t>(place)]
               : NOBODY_NAMED;
}

BatterInnings& ScorecardBuilder::Batter(int place) {
    // A ball naming a batter the sheet does not list still counts, for a batter without a name.
    const size_t at = static_cast<size_t>(std::max(place, 0));
    // Only the card's list grows, not the sheet's, so NameOf still gives an empty name for such a
    // place.
    while (card.batters.size() <= at)
        card.batters.push_back(Named({}));
    return card.batters[at];
}

OverFigures& ScorecardBuilder::ThisOver() {
    // The count does not yet include the ball being added: with six counted, the seventh falls in
    // over 1, counting from 0.
    const size_t over = static_cast<size_t>(card.balls / Innings::BALLS_PER_OVER);
    while (card.overs.size() <= over) {
        OverFigures figures;
        const size_t index = card.overs.size();
        if (index < bowlingOrder.size())
            figures.bowler = card.sheet.bowlers[static_cast<size_t>(bowlingOrder[index])];
        card.overs.push_back(figures);
    }
    return card.overs[over];
}

BowlerFigures& ScorecardBuilder::Bowling(int over) {
    if (over < 0 || static_cast<size_t>(over) >= bowlingOrder.size()) {
        // Cleared each time, so balls without a known bowler leave no figures behind and do not
        // reach the card's bowlers.
        unnamedBowler = {};
        return unnamedBowler;
    }
    return card.bowlers[static_cast<size_t>(bowlingOrder[static_cast<size_t>(over)])];
}

void ScorecardBuilder::AddBatter(const std::string& name) {
    // Both lists grow together, so a ball's place means the same batter in each.
    card.sheet.batters.push_back(name);
    card.batters.push_back(Named(name));
}

void ScorecardBuilder::Add(const BallFacts& ball) {
    card.sheet.balls.push_back(ball);
    // Done before the striker's reference is taken: making room for the partner can move the list
    // and leave that reference dangling.
    if (ball.nonStriker != BallFacts::NOBODY)
        Batter(ball.nonStriker);
    BatterInnings& striker = Batter(ball.striker);
    OverFigures& over = ThisOver();
    BowlerFigures& bowler = Bowling(card.balls / Innings::BALLS_PER_OVER);
    const bool wicket = ball.out != Dismissal::NotOut;
    ++striker.balls;
    ++bowler.balls;
    bowler.runs += ball.runs;
    over.runs += ball.runs;
    CountRuns(ball, striker);
    // Raised after the over and bowler are found, and before the wicket, so that the fall of a
    // wicket counts its own ball.
    ++card.balls;
    if (wicket) {
        ++over.wickets;
        ++bowler.wickets;
        CountWicket(ball, striker, over.bowler);
    }
    // Comes last, with the wicket passed on, so the ball that breaks a stand still belongs to it.
    CountPartnership(ball, wicket);
}

void ScorecardBuilder::CountRuns(const BallFacts& ball, BatterInnings& striker) {
    striker.runs += ball.runs;
    card.runs += ball.runs;
    if (ball.runs == 4)
        ++striker.fours;
    if (ball.runs == 6) {
        ++striker.sixes;
        ++card.sixes;
    }
}

void ScorecardBuilder::CountWicket(const BallFacts& ball, BatterInnings& striker,
                                   const std::string& bowler) {
    ++card.wickets;
    striker.how = ball.out;
    striker.bowler = bowler;
    if (ball.out == Dismissal::Caught)
        striker.caughtBy = NameOf(card.sheet.fielders, ball.catcher);
    card.falls.push_back({card.wickets, card.runs, card.balls, striker.name});
}

void ScorecardBuilder::CountPartnership(const BallFacts& ball, bool wicket) {
    // A new stand waits for the next ball, so a wicket on the last ball leaves no empty
    // partnership behind.
    if (standBroken) {
        card.partnerships.push_back({NameOf(card.sheet.batters, ball.striker),
                                     NameOf(card.sheet.batters, ball.nonStriker)});
        standBroken = false;
    }
    Partnership& stand = card.partnerships.back();
    // The partner who had not faced yet is named once he does.
    if (stand.second.empty() && NameOf(card.sheet.batters, ball.striker) != stand.first)
        stand.second = NameOf(card.sheet.batters, ball.striker);
    stand.runs += ball.runs;
    ++stand.balls;
    standBroken = wicket;
}

void ScorecardBuilder::Finish(InningsOutcome outcome, InningsEnd endedBy) {
    card.sheet.outcome = outcome;
    card.sheet.endedBy = endedBy;
}

// Begin gets a copy, so the caller's sheet keeps its balls.
Scorecard ScorecardBuilder::Build(const MatchSheet& sheet) {
    ScorecardBuilder builder;
    builder.Begin(sheet);
    builder.Finish(sheet.outcome, sheet.endedBy);
    return builder.card;
}
