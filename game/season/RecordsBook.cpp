/*
 * Builds a scorecard from each kept match once, in the constructor, and answers every later
 * question by reading those cards. Career and season figures share one tally, Figures, and differ
 * only in the cards handed to it. Club records scan all the cards and replace a holder only when
 * it is beaten outright, so on a tie the earliest kept match holds the record. Card pointers given
 * out point into the book's own list and are valid only as long as the book is.
 */
#include "game/season/RecordsBook.h"

#include "game/season/ScorecardBuilder.h"

#include <algorithm>
#include <map>

namespace {

// Adds one innings to a running total. A hundred is not counted as a fifty too: 99 adds a fifty,
// 100 only a hundred.
void Count(CareerFigures& career, const BatterInnings& innings) {
    const bool notOut = innings.how == Dismissal::NotOut;
    ++career.innings;
    career.notOuts += notOut ? 1 : 0;
    career.runs += innings.runs;
    career.balls += innings.balls;
    career.fours += innings.fours;
    career.sixes += innings.sixes;
    career.hundreds += innings.runs >= CareerFigures::HUNDRED ? 1 : 0;
    career.fifties +=
        innings.runs >= CareerFigures::FIFTY && innings.runs < CareerFigures::HUNDRED ? 1 : 0;
    // At equal runs the not out innings ranks higher, so 54 followed by 54* shows "54*", and a
    // later 54 does not take the star away.
    if (innings.runs > career.highest || (innings.runs == career.highest && notOut)) {
        career.highest = innings.runs;
        career.highestNotOut = notOut;
    }
}

// Matches without a ball bowled are passed over, and the result is null when no others exist. The
// comparison must be strict for the earliest card to survive a tie.
template <typename Better>
const Scorecard* Best(const std::vector<Scorecard>& cards, Better better) {
    const Scorecard* best = nullptr;
    for (const Scorecard& card : cards) {
        if (!card.sheet.balls.empty() && (!best || better(card, *best)))
            best = &card;
    }
    return best;
}

}  // namespace

double CareerFigures::Average() const {
    const int outs = innings - notOuts;
    // The cast keeps the fraction: 130 runs in 4 innings with 1 not out is 130 / 3, about 43.33.
    return outs == 0 ? runs : static_cast<double>(runs) / outs;
}

double CareerFigures::StrikeRate() const {
    // Starting from 100.0 makes the whole sum floating point: 45 runs from 30 balls give 150.
    return balls == 0 ? 0.0 : 100.0 * runs / balls;
}

std::string CareerFigures::Highest() const {
    return std::to_string(highest) + (highestNotOut ? "*" : "");
}

std::string WhereText(const Scorecard& card) {
    return "season " + std::to_string(card.sheet.season) + " match " +
           std::to_string(card.sheet.match) + " v " + card.sheet.opponent;
}

RecordsBook::RecordsBook(const std::vector<MatchSheet>& matches) {
    cards.reserve(matches.size());
    for (const MatchSheet& sheet : matches)
        cards.push_back(ScorecardBuilder::Build(sheet));
}

std::vector<int> RecordsBook::Seasons() const {
    std::vector<int> seasons;
    for (const Scorecard& card : cards)
        seasons.push_back(card.sheet.season);
    // Sorting has to come first, since unique drops only neighbouring repeats: 2, 1, 2 becomes 1,
    // 2, 2 and then 1, 2.
    std::sort(seasons.begin(), seasons.end());
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    return seasons;
}

std::vector<const Scorecard*> RecordsBook::SeasonCards(int season) const {
    std::vector<const Scorecard*> found;
    for (const Scorecard& card : cards) {
        if (card.sheet.season == season)
            found.push_back(&card);
    }
    // Stable, so cards with the same match number stay in the order they were kept.
    std::stable_sort(found.begin(), found.end(), [](const Scorecard* a, const Scorecard* b) {
        return a->sheet.match < b->sheet.match;
    });
    return found;
}

// Players are told apart by name alone, so equal names share one set of figures across the given
// cards.
std::vector<CareerFigures> RecordsBook::Figures(const std::vector<const Scorecard*>& from) const {
    std::map<std::string, CareerFigures> byName;
    for (const Scorecard* card : from) {
        // Starts from the squad and adds batters it lacks, so someone who batted without being
        // listed still gets the match, and someone in both places gets it once. A squad member who
        // did not bat is credited with a match and no innings.
        std::vector<std::string> played = card->sheet.squad;
        for (const BatterInnings& innings : card->batters) {
            if (std::find(played.begin(), played.end(), innings.name) == played.end())
                played.push_back(innings.name);
            CareerFigures& career = byName[innings.name];
            career.name = innings.name;
            Count(career, innings);
        }
        for (const std::string& name : played) {
            byName[name].name = name;
            ++byName[name].matches;
        }
    }
    std::vector<CareerFigures> careers;
    for (auto& [name, career] : byName)
        careers.push_back(career);
    // The map hands the careers over in name order, and the stable sort by runs preserves that
    // order among equals.
    std::stable_sort(
        careers.begin(), careers.end(),
        [](const CareerFigures& a, const CareerFigures& b) { return a.runs > b.runs; });
    return careers;
}

std::vector<CareerFigures> RecordsBook::Careers() const {
    std::vector<const Scorecard*> all;
    for (const Scorecard& card : cards)
        all.push_back(&card);
    return Figures(all);
}

std::vector<CareerFigures> RecordsBook::SeasonRuns(int season) const {
    return Figures(SeasonCards(season));
}

std::vector<ClubRecord> RecordsBook::ClubRecords() const {
    std::vector<ClubRecord> records;
    if (const Scorecard* c = Best(cards, [](auto& a, auto& b) { return a.runs > b.runs; }))
        records.push_back({"Highest total",
                           std::to_string(c->runs) + "/" + std::to_string(c->wickets),
                           WhereText(*c)});
    // Chases are ranked by the target reached, not by the runs scored, and only won matches
    // compete: a won chase of 180 beats one of 170.
    const Scorecard* chase = nullptr;
    for (const Scorecard& card : cards) {
        if (card.sheet.outcome == InningsOutcome::Won &&
            (!chase || card.sheet.target > chase->sheet.target))
            chase = &card;
    }
    if (chase)
        records.push_back({"Best chase",
                           std::to_string(chase->sheet.target) + " (" + chase->Result() + ")",
                           WhereText(*chase)});
    // A best of zero sixes is no record, so the entry is left out until someone has hit one.
    if (const Scorecard* c = Best(cards, [](auto& a, auto& b) { return a.sixes > b.sixes; });
        c && c->sixes > 0)
        records.push_back({"Most sixes in a match", std::to_string(c->sixes), WhereText(*c)});
    // The card is remembered beside the stand because the record's text also names the match.
    const Scorecard* standCard = nullptr;
    const Partnership* stand = nullptr;
    for (const Scorecard& card : cards) {
        const Partnership* best = card.BestPartnership();
        if (best && (!stand || best->runs > stand->runs)) {
            stand = best;
            standCard = &card;
        }
    }
    if (stand)
        records.push_back({"Best partnership",
                           std::to_string(stand->runs) + " " + stand->first + " & " + stand->second,
                           WhereText(*standCard)});
    return records;
}
