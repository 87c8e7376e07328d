/*
 * Turns the kept matches into lines of text and back. Encode writes a header, then for each match
 * a fixed run of keyed lines with its replay text, and last a count; Decode expects the same
 * order, so the two must change together. Any failure to read a match, or a wrong ending, refuses
 * the whole text with a reason instead of giving a partial list. The balls are packed into one
 * string that names the batters only when they are not the pair the previous ball's runs predict,
 * so both directions follow the pair through After.
 */
#include "game/season/RecordsCodec.h"

#include "game/season/RecordsText.h"
#include "game/season/ReplayCodec.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr char FIRST_BATTER = 'A';
constexpr int MAX_BATTERS = 26;
constexpr char BOWLED = 'b';
constexpr char CAUGHT = 'c';
// Directions take the letters p to w. They must not meet the digits, the capitals or the two
// dismissal letters, because DecodeBall knows each optional part by its character alone.
constexpr char FIRST_DIRECTION = 'p';
constexpr int DIRECTIONS = 8;
constexpr char LIST_SEPARATOR = '|';
// Marks a name of the list before, by its place there: "#3".
constexpr char REFERENCE = '#';

// Names go on one line between separators: a separator or a line break in one becomes a space.
constexpr char NAME_BREAKERS[] = {LIST_SEPARATOR, REFERENCE, '\0'};

// A name found in the earlier list is written as its place there: with a squad of Ann, Bea, Cy,
// the batters Cy, Ann become "#2|#0". Without an earlier list every name is written out.
std::string JoinNames(const std::vector<std::string>& names,
                      const std::vector<std::string>& earlier = {}) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        auto found = std::find(earlier.begin(), earlier.end(), names[i]);
        joined += i ? std::string(1, LIST_SEPARATOR) : "";
        joined += found == earlier.end() ? RecordsText::Clean(names[i], NAME_BREAKERS)
                                         : REFERENCE + std::to_string(found - earlier.begin());
    }
    return joined;
}

// Puts the names back in place of the references. With an empty earlier list any reference fails,
// as no place exists for it to point to.
bool ResolveNames(std::vector<std::string>& names, const std::vector<std::string>& earlier) {
    for (std::string& name : names) {
        if (name.empty() || name[0] != REFERENCE)
            continue;
        const std::string digits = name.substr(1);
        // The digit check and the limit of three digits keep stoul from throwing on letters or on
        // a number too large.
        if (digits.empty() || digits.size() > 3 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const size_t place = std::stoul(digits);
        if (place >= earlier.size())
            return false;
        name = earlier[place];
    }
    return true;
}

// The defaults are the opening pair, places 0 and 1. Encoding and decoding both start from them,
// so an innings opened by these two needs no letters for its first ball.
struct Pair {
    int striker = 0;
    int nonStriker = 1;
    bool operator==(const Pair&) const = default;
};

// The pair the next ball has when nothing but the runs moved them.
Pair After(const BallFacts& ball) {
    Pair pair{ball.striker, ball.nonStriker};
    if (Innings::RunsChangeStrike(ball.runs))
        std::swap(pair.striker, pair.nonStriker);
    return pair;
}

// Place 0 is 'A' and place 2 is 'C'. A negative place, meaning nobody, is '@', which BatterPlace
// turns back into NOBODY.
char BatterLetter(int place) {
    return place < 0 ? '@' : static_cast<char>(FIRST_BATTER + place);
}

int BatterPlace(char letter) {
    return letter == '@' ? BallFacts::NOBODY : letter - FIRST_BATTER;
}

bool IsBatterLetter(char c) {
    return c == '@' || (c >= FIRST_BATTER && c < FIRST_BATTER + MAX_BATTERS);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One ball from `at`: [pair] runs [b | c fielder] [direction].
bool DecodeBall(const std::string& text, size_t& at, Pair& pair, BallFacts& ball) {
    // The pair is read only when both letters are there. A single letter is left unread and then
    // fails the digit check below. For example, "CB0c3r" is batter 2 facing with batter 1 at the
    // other end, no runs, caught by fielder 3, direction 2.
    if (at + 1 < text.size() && IsBatterLetter(text[at]) && IsBatterLetter(text[at + 1])) {
        pair = {BatterPlace(text[at]), BatterPlace(text[at + 1])};
        at += 2;
    }
    if (at >= text.size() || !IsDigit(text[at]))
        return false;
    ball = {};
    ball.striker = pair.striker;
    ball.nonStriker = pair.nonStriker;
    ball.runs = text[at++] - '0';
    if (at < text.size() && text[at] == BOWLED) {
        ball.out = Dismissal::Bowled;
        // A 'c' without a digit after it is not taken here. It stays in the text, and the next
        // ball fails on it.
        ++at;
    } else if (at + 1 < text.size() && text[at] == CAUGHT && IsDigit(text[at + 1])) {
        ball.out = Dismissal::Caught;
        ball.catcher = text[at + 1] - '0';
        at += 2;
    }
    if (at < text.size() && text[at] >= FIRST_DIRECTION && text[at] < FIRST_DIRECTION + DIRECTIONS)
        ball.direction = text[at++] - FIRST_DIRECTION;
    // Moves the pair on for the next ball, which may come without letters.
    pair = After(ball);
    // A ball needs someone facing it, while the other end may be empty.
    return ball.striker >= 0;
}

// The space after the key is part of the match, so "balls " reads as an empty value and "balls"
// alone fails. The line is used up even on failure, so a caller cannot try another key on it.
bool ReadLine(std::istringstream& in, const std::string& key, std::string& value) {
    std::string line;
    if (!std::getline(in, line) || line.rfind(key + " ", 0) != 0)
        return false;
    value = line.substr(key.size() + 1);
    return true;
}

bool ReadNumbers(const std::string& text, MatchSheet& sheet) {
    std::istringstream in(text);
    int outcome = -1;
    int endedBy = -1;
    if (!(in >> sheet.season >> sheet.match >> sheet.target >> sheet.maxOvers >>
          sheet.bowlingSeed >> outcome >> endedBy))
        return false;
    // Checked before the casts so that the enums only receive values in range. Lost and AllOut are
    // the upper bounds, so an enumerator added after either is refused until its bound moves.
    if (outcome < 0 || outcome > static_cast<int>(InningsOutcome::Lost) || endedBy < 0 ||
        endedBy > static_cast<int>(InningsEnd::AllOut) || sheet.maxOvers <= 0)
        return false;
    sheet.outcome = static_cast<InningsOutcome>(outcome);
    sheet.endedBy = static_cast<InningsEnd>(endedBy);
    // Nothing but white space may follow the seventh number.
    return in.eof() || (in >> std::ws).eof();
}

// A match kept before replays were has no replay lines: it reads with none. Replay lines
// that do not read lose the replay alone: the match's card is still the club's record.
bool ReadReplay(std::istringstream& in, MatchReplay& replay) {
    // The line read next may belong to the following match or be the end line, so its position is
    // kept to give it back.
    const std::streampos here = in.tellg();
    std::string line;
    if (!std::getline(in, line) || line.rfind(std::string(ReplayCodec::NUMBERS) + " ", 0) != 0) {
        // The failed state must be cleared first, as a stream that has failed does not seek.
        in.clear();
        in.seekg(here);
        return true;
    }
    std::string inputs, pairs;
    const std::string numbers = line.substr(std::string(ReplayCodec::NUMBERS).size() + 1);
    // Once the numbers line is there, the two other lines must follow it or the match fails. Only
    // contents that do not decode are dropped, leaving an empty replay.
    if (!ReadLine(in, ReplayCodec::INPUTS, inputs) || !ReadLine(in, ReplayCodec::PAIRS, pairs))
        return false;
    if (!ReplayCodec::Decode(numbers, inputs, pairs, replay))
        replay = {};
    return true;
}

bool ReadMatch(std::istringstream& in, const std::string& numbers, MatchSheet& sheet) {
    std::string club, opponent, squad, batters, bowlers, fielders, balls;
    if (!ReadNumbers(numbers, sheet) || !ReadLine(in, "club", club) ||
        !ReadLine(in, "opponent", opponent) || !ReadLine(in, "squad", squad) ||
        !ReadLine(in, "batters", batters) || !ReadLine(in, "fielders", fielders) ||
        !ReadLine(in, "bowlers", bowlers) || !ReadLine(in, "balls", balls))
        return false;
    sheet.club = club;
    sheet.opponent = opponent;
    sheet.squad = RecordsText::Split(squad, LIST_SEPARATOR);
    sheet.batters = RecordsText::Split(batters, LIST_SEPARATOR);
    sheet.fielders = RecordsText::Split(fielders, LIST_SEPARATOR);
    sheet.bowlers = RecordsText::Split(bowlers, LIST_SEPARATOR);
    // Batters point into the squad and bowlers into the fielders. The squad and the fielders are
    // then resolved against nothing, which demands plain names in them. The replay comes last
    // because its lines follow the balls in the stream.
    return ResolveNames(sheet.batters, sheet.squad) &&
           ResolveNames(sheet.bowlers, sheet.fielders) && ResolveNames(sheet.squad, {}) &&
           ResolveNames(sheet.fielders, {}) && RecordsCodec::DecodeBalls(balls, sheet.balls) &&
           ReadReplay(in, sheet.replay);
}

}  // namespace

std::string RecordsCodec::EncodeBalls(const std::vector<BallFacts>& balls) {
    std::string text;
    Pair expected;
    for (const BallFacts& ball : balls) {
        const Pair pair{ball.striker, ball.nonStriker};
        // Letters are needed when a new batter comes in or the ends change in a way the runs do
        // not explain. If batter 2 replaces the striker beside batter 1, the next ball starts with
        // "CB".
        if (!(pair == expected)) {
            text += BatterLetter(ball.striker);
            text += BatterLetter(ball.nonStriker);
        }
        // Held to a single digit, because the decoder reads exactly one character for the runs.
        // The catcher's place below is held the same way.
        text += static_cast<char>('0' + std::clamp(ball.runs, 0, 9));
        if (ball.out == Dismissal::Bowled)
            text += BOWLED;
        if (ball.out == Dismissal::Caught) {
            text += CAUGHT;
            text += static_cast<char>('0' + std::clamp(ball.catcher, 0, 9));
        }
        // A direction out of range is left out, and the ball then reads back with the default
        // direction.
        if (ball.direction >= 0 && ball.direction < DIRECTIONS)
            text += static_cast<char>(FIRST_DIRECTION + ball.direction);
        expected = After(ball);
    }
    return text;
}

// Each pass takes at least the runs digit or fails, so the loop ends. On failure the list holds
// the balls read before the bad one.
bool RecordsCodec::DecodeBalls(const std::string& text, std::vector<BallFacts>& balls) {
    balls.clear();
    Pair pair;
    for (size_t at = 0; at < text.size();) {
        BallFacts ball;
        if (!DecodeBall(text, at, pair, ball))
            return false;
        balls.push_back(ball);
    }
    return true;
}

std::string RecordsCodec::Encode(const std::vector<MatchSheet>& matches) {
    std::ostringstream out;
    out << HEADER << "\n";
    for (const MatchSheet& m : matches) {
        // The outcome and the ending are stored as numbers, so reordering their enumerators would
        // change what kept files mean.
        out << "match " << m.season << " " << m.match << " " << m.target << " " << m.maxOvers << " "
            << m.bowlingSeed << " " << static_cast<int>(m.outcome) << " "
            << static_cast<int>(m.endedBy) << "\n"
            << "club " << RecordsText::Clean(m.club, NAME_BREAKERS) << "\n"
            << "opponent " << RecordsText::Clean(m.opponent, NAME_BREAKERS) << "\n"
            << "squad " << JoinNames(m.squad) << "\n"
            << "batters " << JoinNames(m.batters, m.squad) << "\n"
            << "fielders " << JoinNames(m.fielders) << "\n"
            << "bowlers " << JoinNames(m.bowlers, m.fielders) << "\n"
            << "balls " << EncodeBalls(m.balls) << "\n"
            << ReplayCodec::Encode(m.replay);
    }
    // The count at the end tells a whole file from one cut short.
    out << "end " << matches.size() << "\n";
    return out.str();
}

std::optional<std::vector<MatchSheet>> RecordsCodec::Decode(const std::string& text,
                                                            std::string& why) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != HEADER) {
        why = "it does not start as a records file";
        return std::nullopt;
    }
    std::vector<MatchSheet> matches;
    while (std::getline(in, line)) {
        if (line.rfind("end ", 0) == 0) {
            // The count must agree and nothing may follow the line. A text with no matches and
            // "end 0" gives an empty list, which is not a failure.
            if (line != "end " + std::to_string(matches.size()) || in.peek() != EOF) {
                why = "its end does not match its matches";
                return std::nullopt;
            }
            return matches;
        }
        MatchSheet sheet;
        // Taking off the six characters of "match " leaves the numbers. ReadMatch then reads the
        // match's other lines, so the loop next sees the start of another match or the end line.
        if (line.rfind("match ", 0) != 0 || !ReadMatch(in, line.substr(6), sheet)) {
            why = "match " + std::to_string(matches.size() + 1) + " does not read";
            return std::nullopt;
        }
        matches.push_back(std::move(sheet));
    }
    // Reached when the text runs out before an end line, even if every match up to there was read.
    why = "it is cut short";
    return std::nullopt;
}
