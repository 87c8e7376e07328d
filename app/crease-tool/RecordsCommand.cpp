/*
 * Prints a club's records file as one JSON document or as CSV. The file's text is decoded into
 * matches, a RecordsBook built from them gives the seasons, careers and club records, and small
 * helpers turn each part of a scorecard into JSON. Printing starts only after reading and decoding
 * have succeeded, so a failure puts nothing on `out` and its reason on `err`.
 */
#include "app/crease-tool/RecordsCommand.h"

#include "engine/platform/AtomicFile.h"
#include "game/season/RecordsBook.h"
#include "game/season/RecordsCodec.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

constexpr int BAD_ARGUMENTS = 2;

double Rounded(double value) {
    // Adds half a unit away from zero, because the cast cuts towards zero: 133.337 becomes
    // 13334.2, then 13334, then 133.34, and -1.237 becomes -1.24. The value times 100 has to fit a
    // long long.
    return static_cast<double>(static_cast<long long>(value * 100 + (value < 0 ? -0.5 : 0.5))) /
           100;
}

// Anything other than bowled or caught reads as "not out", so a new kind of dismissal needs a
// branch of its own here.
const char* HowName(Dismissal how) {
    return how == Dismissal::Bowled ? "bowled" : how == Dismissal::Caught ? "caught" : "not out";
}

// "how_out" is one of the three fixed words of HowName, for programs to compare, while "dismissal"
// is the innings' own text, the same one the CSV prints.
Json Batting(const Scorecard& card) {
    // Starting from an array makes an empty list print as [], where a default Json would print
    // null. The other helpers do the same.
    Json rows = Json::array();
    for (const BatterInnings& b : card.batters)
        rows.push_back({{"name", b.name},
                        {"runs", b.runs},
                        {"balls", b.balls},
                        {"fours", b.fours},
                        {"sixes", b.sixes},
                        {"strike_rate", Rounded(b.StrikeRate())},
                        {"how_out", HowName(b.how)},
                        {"dismissal", b.HowOut()}});
    return rows;
}

Json Falls(const Scorecard& card) {
    Json rows = Json::array();
    // The ball count at the fall is written as overs text, in the same form as the innings total
    // in Card.
    for (const WicketFall& f : card.falls)
        rows.push_back({{"wicket", f.wicket},
                        {"runs", f.runs},
                        {"overs", OversText(f.balls)},
                        {"batter", f.batter}});
    return rows;
}

Json Stands(const Scorecard& card) {
    Json rows = Json::array();
    // The inner braces become an array of two names. The library makes an object only when every
    // element is itself a pair that starts with a string.
    for (const Partnership& p : card.partnerships)
        rows.push_back({{"batters", {p.first, p.second}}, {"runs", p.runs}, {"balls", p.balls}});
    return rows;
}

Json Overs(const Scorecard& card) {
    Json rows = Json::array();
    // The over's number is not written; it follows from the position, so the card's order must be
    // kept.
    for (const OverFigures& o : card.overs)
        rows.push_back({{"runs", o.runs}, {"wickets", o.wickets}, {"bowler", o.bowler}});
    return rows;
}

Json Bowling(const Scorecard& card) {
    Json rows = Json::array();
    for (const BowlerFigures& b : card.bowlers) {
        // A bowler who has not bowled a ball is left out, as an economy rate needs at least one.
        if (b.balls == 0)
            continue;
        rows.push_back({{"name", b.name},
                        {"overs", b.Overs()},
                        {"runs", b.runs},
                        {"wickets", b.wickets},
                        {"economy", Rounded(b.Economy())}});
    }
    return rows;
}

Json Card(const Scorecard& card) {
    const MatchSheet& s = card.sheet;
    // The ordered JSON type keeps the keys in the order written here, so moving a line changes the
    // output. "overs" is the length of the innings as text, and "overs_bowled" is the list with
    // one entry per over.
    return {{"season", s.season},
            {"match", s.match},
            {"club", s.club},
            {"opponent", s.opponent},
            {"target", s.target},
            {"runs", card.runs},
            {"wickets", card.wickets},
            {"overs", OversText(card.balls)},
            {"result", card.Result()},
            {"batting", Batting(card)},
            {"fall_of_wickets", Falls(card)},
            {"partnerships", Stands(card)},
            {"overs_bowled", Overs(card)},
            {"bowling", Bowling(card)}};
}

Json Careers(const RecordsBook& book) {
    Json rows = Json::array();
    // Counts are passed on as they are, and only the two computed rates are rounded to two
    // decimals.
    for (const CareerFigures& c : book.Careers())
        rows.push_back({{"name", c.name},
                        {"matches", c.matches},
                        {"innings", c.innings},
                        {"not_outs", c.notOuts},
                        {"runs", c.runs},
                        {"balls", c.balls},
                        {"highest", c.Highest()},
                        {"fifties", c.fifties},
                        {"hundreds", c.hundreds},
                        {"average", Rounded(c.Average())},
                        {"strike_rate", Rounded(c.StrikeRate())},
                        {"fours", c.fours},
                        {"sixes", c.sixes}});
    return rows;
}

Json AsJson(const RecordsBook& book) {
    Json seasons = Json::array();
    for (int season : book.Seasons()) {
        Json matches = Json::array();
        // The book hands out pointers to its cards. Card copies the figures into JSON values, so
        // the document no longer depends on the book once it is built.
        for (const Scorecard* card : book.SeasonCards(season))
            matches.push_back(Card(*card));
        seasons.push_back({{"season", season}, {"matches", matches}});
    }
    Json records = Json::array();
    for (const ClubRecord& r : book.ClubRecords())
        records.push_back({{"title", r.title}, {"value", r.value}, {"where", r.where}});
    return {{"seasons", seasons}, {"careers", Careers(book)}, {"club_records", records}};
}

// A field as a spreadsheet reads it: quoted, with its quotes doubled.
std::string Field(const std::string& text) {
    // The "A" Team becomes "The ""A"" Team" in the same way as any name with quotes: the outer
    // pair also lets commas and line breaks stay inside the field.
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void PrintCsv(const RecordsBook& book, std::ostream& out) {
    // The header is printed even for a book without matches. The columns written below must keep
    // its order.
    out << "season,match,opponent,batter,runs,balls,fours,sixes,strike_rate,how_out,result\n";
    for (int season : book.Seasons()) {
        for (const Scorecard* card : book.SeasonCards(season)) {
            // The match's details are repeated on every batter's row, and a card without batters
            // adds no row.
            for (const BatterInnings& b : card->batters) {
                char rate[32];
                // Always two decimals, so 150 prints as 150.00. Formatting into a buffer leaves
                // the caller's stream settings alone, and snprintf cuts a text that is too long
                // instead of writing past the end.
                std::snprintf(rate, sizeof rate, "%.2f", b.StrikeRate());
                out << season << "," << card->sheet.match << "," << Field(card->sheet.opponent)
                    << "," << Field(b.name) << "," << b.runs << "," << b.balls << "," << b.fours
                    << "," << b.sixes << "," << rate << "," << Field(b.HowOut()) << ","
                    << Field(card->Result()) << "\n";
            }
        }
    }
}

}  // namespace

int RunRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool csv = args.size() == 2 && args[1] == "--csv";
    // The empty check comes first, so args[0] is read only when it exists. A second argument other
    // than --csv is refused, not ignored.
    if (args.empty() || args[0].empty() || (args.size() == 2 && !csv) || args.size() > 2) {
        err << "usage: crease-tool records FILE [--csv]\n";
        return BAD_ARGUMENTS;
    }
    std::string text;
    std::string why;
    if (!engine::AtomicFile::Read(args[0], text, why)) {
        err << "crease-tool: " << args[0] << ": " << why << "\n";
        return 1;
    }
    // `why` is used again here, now for the reason the text could not be decoded. The result must
    // be tested before it is dereferenced for the book.
    auto matches = RecordsCodec::Decode(text, why);
    if (!matches) {
        err << "crease-tool: " << args[0] << " is no records file: " << why << "\n";
        return 1;
    }
    const RecordsBook book(*matches);
    // The JSON is indented by one space and keeps non-ASCII characters as they are. Bytes that are
    // not valid UTF-8 are replaced, because the default handler would throw in the middle of the
    // command.
    if (csv)
        PrintCsv(book, out);
    else
        out << AsJson(book).dump(1, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}
