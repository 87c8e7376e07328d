/*
 * Writes a match's replay as three lines of text and reads them back with every field checked. The
 * numbers line is separated by spaces, the inputs line holds tokens of step difference, letter and
 * value, and the pairs line holds batters split by one separator and their fields by another.
 * Decoding takes the numbers first, then the pairs, then the inputs, since an input may name a
 * pair and can only be judged once the pairs are counted. A failed decode can leave the replay
 * partly filled, so its result must be dropped.
 */
#include "game/season/ReplayCodec.h"

#include "game/season/RecordsText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// One letter for each kind, in the order of the kinds.
constexpr const char* KIND_LETTERS = "spwavzkb";
constexpr char PAIR_SEPARATOR = ';';
constexpr char FIELD_SEPARATOR = ',';
// A name is one field of a pair: a separator or a line break in one becomes a space.
constexpr char NAME_BREAKERS[] = {PAIR_SEPARATOR, FIELD_SEPARATOR, '\0'};
// Nine significant digits bring a float back exactly, and seventeen a double; fewer could change
// the replayed values.
constexpr int FLOAT_DIGITS = 9;
constexpr int DOUBLE_DIGITS = 17;

// The order of the fields is the format: DecodeBatter reads them by position, so a field added or
// moved here must change there too.
std::string EncodeBatter(const ReplayBatter& b) {
    const InGamePlayer& p = b.player;
    std::ostringstream out;
    out.precision(FLOAT_DIGITS);
    const char s = FIELD_SEPARATOR;
    out << b.slot << s << RecordsText::Clean(p.Name, NAME_BREAKERS) << s << p.Performance << s
        << static_cast<int>(p.playerBattingStatus) << s << p.Confidence << s << p.BaseConfidenceRef
        << s << p.MinConfidenceRef << s << p.MaxConfidenceRef << s
        << static_cast<int>(p.InjuryLevel) << s << static_cast<int>(p.playerBattingStratergy) << s
        << p.BallsPlayed << s << (p.playedAggressiveOnOutEvent ? 1 : 0) << s << p.TotalRunsMade;
    return out.str();
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

bool DecodeBatter(const std::string& text, ReplayBatter& b) {
    std::vector<std::string> f = RecordsText::Split(text, FIELD_SEPARATOR);
    // Thirteen fields, the name second. An empty name is refused, although EncodeBatter would
    // write one.
    if (f.size() != 13 || f[1].empty())
        return false;
    // The name is left out because it may hold spaces, which would split it into several values.
    // An empty number field shifts the later ones forward, so the last read finds nothing and
    // fails.
    std::istringstream numbers(f[0] + " " + f[2] + " " + f[3] + " " + f[4] + " " + f[5] + " " +
                               f[6] + " " + f[7] + " " + f[8] + " " + f[9] + " " + f[10] + " " +
                               f[11] + " " + f[12]);
    InGamePlayer& p = b.player;
    int status = 0, injury = 0, strategy = 0, aggressiveOut = 0;
    if (!(numbers >> b.slot >> p.Performance >> status >> p.Confidence >> p.BaseConfidenceRef >>
          p.MinConfidenceRef >> p.MaxConfidenceRef >> injury >> strategy >> p.BallsPlayed >>
          aggressiveOut >> p.TotalRunsMade) ||
        !(numbers >> std::ws).eof())
        return false;
    // Checked as plain numbers before the casts, so that no enum ever holds a value outside its
    // list.
    if (!InRange(status, 0, static_cast<int>(PlayerBattingStatus::COUNT) - 1) ||
        !InRange(injury, 0, static_cast<int>(PlayerInjuryLevel::COUNT) - 1) ||
        !InRange(strategy, 0, 1) || !InRange(aggressiveOut, 0, 1))
        return false;
    p.Name = f[1];
    p.playerBattingStatus = static_cast<PlayerBattingStatus>(status);
    p.InjuryLevel = static_cast<PlayerInjuryLevel>(injury);
    p.playerBattingStratergy = static_cast<PlayerBattingStratergy>(strategy);
    p.playedAggressiveOnOutEvent = aggressiveOut != 0;
    return true;
}

constexpr int DIRECTIONS = 8;
constexpr int MAX_SPEED = 5;

// Values the match can take back: a direction, AUTO's on or off, a pair that was kept.
bool Sound(const MatchInput& input, size_t pairs) {
    using Kind = MatchInput::Kind;
    // DecodeInput lets only digits through, so the value is not negative here. With four batters
    // there are two pairs, and a Batters input may name 0 or 1; with none kept, any such input is
    // refused. Kinds without a value of their own must carry 0.
    switch (input.kind) {
        case Kind::Stroke:
        case Kind::Swipe:
            return InRange(input.value, 0, DIRECTIONS - 1);
        case Kind::Auto:
            return InRange(input.value, 0, 1);
        case Kind::Batters:
            return static_cast<size_t>(input.value) < pairs / 2;
        default:
            return input.value == 0;
    }
}

bool DecodeInput(const std::string& token, int& step, MatchInput& input) {
    size_t at = 0;
    while (at < token.size() && std::isdigit(static_cast<unsigned char>(token[at])))
        ++at;
    // At most nine digits of step keep std::stoi within an int. After them come the letter and one
    // to three digits of value, so "30a1" passes while "30a" and "30a1000" do not.
    if (at == 0 || at > 9 || at + 1 >= token.size() || token.size() - at > 4)
        return false;
    const char letter = token[at];
    const std::string kinds = KIND_LETTERS;
    // The letter's place in the list is the number of the kind, whichever case it is in.
    // Reordering either the letters or the enum would change what older files mean.
    const size_t kind = kinds.find(static_cast<char>(std::tolower(letter)));
    const std::string value = token.substr(at + 1);
    if (kind == std::string::npos || value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The step is the caller's running total: "120S3 30a1" gives a stroke on step 120 and an AUTO
    // input on step 150.
    step += std::stoi(token.substr(0, at));
    input = {step, static_cast<MatchInput::Kind>(kind), std::stoi(value),
             std::isupper(static_cast<unsigned char>(letter)) != 0};
    return true;
}

}  // namespace

// The inputs must come in order of step. A step lower than the one before would be written with a
// minus sign, which DecodeInput refuses.
std::string ReplayCodec::EncodeInputs(const std::vector<MatchInput>& inputs) {
    std::string text;
    int before = 0;
    for (const MatchInput& input : inputs) {
        char letter = KIND_LETTERS[static_cast<int>(input.kind)];
        if (input.between)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        text += (text.empty() ? "" : " ") + std::to_string(input.step - before) + letter +
                std::to_string(input.value);
        before = input.step;
    }
    return text;
}

// An empty line is a match without inputs and succeeds. On a bad token the inputs read before it
// stay in the list.
bool ReplayCodec::DecodeInputs(const std::string& text, std::vector<MatchInput>& inputs) {
    inputs.clear();
    std::istringstream in(text);
    std::string token;
    int step = 0;
    while (in >> token) {
        MatchInput input;
        if (!DecodeInput(token, step, input))
            return false;
        inputs.push_back(input);
    }
    return true;
}

std::string ReplayCodec::Encode(const MatchReplay& replay) {
    if (!replay.Kept())
        return "";
    std::ostringstream out;
    out.precision(DOUBLE_DIGITS);
    out << NUMBERS << " " << replay.rules << " " << replay.dataHash << " " << replay.seed << " "
        << replay.openDraws << " " << replay.startDraws << " " << replay.fixedRemainder << " "
        << (replay.autoOn ? 1 : 0) << " " << replay.speed << "\n";
    // The line is written even when there are no inputs, so a kept replay always takes three
    // lines.
    out << INPUTS << " " << EncodeInputs(replay.inputs) << "\n";
    out << PAIRS << " ";
    for (size_t i = 0; i < replay.pairs.size(); ++i)
        out << (i ? std::string(1, PAIR_SEPARATOR) : "") << EncodeBatter(replay.pairs[i]);
    out << "\n";
    return out.str();
}

bool ReplayCodec::Decode(const std::string& numbers, const std::string& inputs,
                         const std::string& pairs, MatchReplay& replay) {
    std::istringstream in(numbers);
    int autoOn = -1;
    // The numbers line must hold exactly these eight values. Rules of 0 mean no replay and are
    // refused, as is a stream that had drawn more when the stadium opened than when the first pair
    // went in.
    if (!(in >> replay.rules >> replay.dataHash >> replay.seed >> replay.openDraws >>
          replay.startDraws >> replay.fixedRemainder >> autoOn >> replay.speed) ||
        !(in >> std::ws).eof() || !replay.Kept() || !InRange(autoOn, 0, 1) ||
        replay.openDraws > replay.startDraws)
        return false;
    replay.autoOn = autoOn != 0;
    replay.pairs.clear();
    // An empty text splits into no fields, so a replay without pairs passes this loop.
    for (const std::string& text : RecordsText::Split(pairs, PAIR_SEPARATOR)) {
        ReplayBatter batter;
        if (!DecodeBatter(text, batter))
            return false;
        replay.pairs.push_back(std::move(batter));
    }
    // Batters are kept two by two, so an odd number means that half a pair is lost.
    if (replay.pairs.size() % 2 != 0 || !InRange(replay.speed, 0, MAX_SPEED) ||
        !DecodeInputs(inputs, replay.inputs))
        return false;
    return std::all_of(replay.inputs.begin(), replay.inputs.end(),
                       [&](const MatchInput& input) { return Sound(input, replay.pairs.size()); });
}
