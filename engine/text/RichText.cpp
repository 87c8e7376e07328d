// Rich-text markup to styled runs: size, colour, bold, italic, underline, uppercase, align, breaks.
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Longer "tags" are taken for text: nothing the markup knows is anywhere near this long.
constexpr size_t MAX_TAG_LENGTH = 64;

// Maps a colour word to its 0xRRGGBB value. ParseColor scans the table in order and compares
// lowered input, so names here must be lower case to be found.
struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The count in the type must match the rows. A spare slot would hold an empty name with rgb 0, and
// then a colour tag with an empty value would match it instead of being refused.
constexpr std::array<NamedColor, 13> NAMED_COLORS{{{"black", 0x000000},
                                                   {"white", 0xFFFFFF},
                                                   {"red", 0xFF0000},
                                                   {"green", 0x00FF00},
                                                   {"blue", 0x0000FF},
                                                   {"yellow", 0xFFFF00},
                                                   {"orange", 0xFF8000},
                                                   {"purple", 0xA020F0},
                                                   {"cyan", 0x00FFFF},
                                                   {"magenta", 0xFF00FF},
                                                   {"grey", 0x808080},
                                                   {"gray", 0x808080},
                                                   {"gold", 0xFFD700}}};

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Strips one pair of matching quotes. A lone or mismatched quote stays in the value, which then
// fails to parse; the size test stops a single quote character from counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Setting bit 0x20 folds 'A'-'F' onto 'a'-'f', so one range test covers both cases. Anything
    // that is not a hex digit gives -1.
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Digits of #RGB, #RGBA, #RRGGBB or #RRGGBBAA as four channels in [0, 1].
std::optional<Color> ParseHex(std::string_view digits) {
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    // Three or four digits mean one digit per channel, six or eight mean two.
    size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 1, so the forms without an alpha digit come out opaque.
    float channel[4] = {1, 1, 1, 1};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            int d = HexDigit(digits[c * width + k]);
            if (d < 0) {
                return std::nullopt;
            }
            value = value * 16 + d;
        }
        // A single digit d stands for the pair dd, which is d * 17: F gives 255 and 8 gives 136.
        // The short form thus reaches the full range, as #F80 equals #FF8800.
        channel[c] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

// Covers ASCII and Latin-1. There the capital lies 0x20 below, as 0xE9 becomes 0xC9; 0xF7 is the
// division sign and has no case. The capital of 0xFF lies outside Latin-1, at 0x178. Other
// characters are returned unchanged.
char32_t Upper(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    return c == 0xFF ? 0x178 : c;
}

template <typename Stack>
void PopIfAny(Stack& stack) {
    if (!stack.empty()) {
        stack.pop_back();
    }
}

// The style stacks while parsing; the current style is the top of each.
class Parser {
  public:
    // Good for one call: the runs are moved out at the end and tags left open stay on the stacks,
    // so Parse makes a new Parser each time.
    std::vector<TextRun> Run(std::u32string_view text);

  private:
    bool Apply(std::string_view tag);
    bool Open(std::string_view name, std::string_view value);
    bool Close(std::string_view name);
    int* Flag(std::string_view name);
    void Emit(char32_t c);
    TextStyle Current() const;

    std::vector<TextRun> runs;
    std::vector<MarkupSize> sizes;
    std::vector<Color> colors;
    std::vector<HAlign> aligns;
    // Open-tag depths rather than switches, so in <b><b>x</b>y</b> the y is still bold.
    int bold = 0, italic = 0, underline = 0, uppercase = 0;
};

// An empty stack leaves that field at its TextStyle default, which lets the layout tell "no tag"
// from a tagged value and use its own colour or alignment.
TextStyle Parser::Current() const {
    TextStyle style;
    if (!sizes.empty()) {
        style.size = sizes.back();
    }
    if (!colors.empty()) {
        style.color = colors.back();
    }
    if (!aligns.empty()) {
        style.align = aligns.back();
    }
    style.bold = bold > 0;
    style.italic = italic > 0;
    style.underline = underline > 0;
    return style;
}

void Parser::Emit(char32_t c) {
    TextStyle style = Current();
    // A new run starts only when the style differs from the last run's, not at every tag, so
    // <b>a</b><b>c</b> gives one run. Uppercase is not part of the style: it changes the
    // characters here and does not split a run.
    if (runs.empty() || !(runs.back().style == style)) {
        runs.push_back({{}, style});
    }
    runs.back().text.push_back(uppercase > 0 ? Upper(c) : c);
}

// Handles the tags that take a value. It pushes only after the value has parsed, so a refused tag
// leaves the stacks as they were and can be shown as text.
bool Parser::Open(std::string_view name, std::string_view value) {
    if (name == "size") {
        std::optional<MarkupSize> size = RichText::ParseSize(value);
        if (size) {
            sizes.push_back(*size);
        }
        return size.has_value();
    }
    if (name == "color") {
        std::optional<Color> color = RichText::ParseColor(value);
        if (color) {
            colors.push_back(*color);
        }
        return color.has_value();
    }
    if (name == "align") {
        std::string v = Lower(value);
        if (v != "left" && v != "center" && v != "right") {
            return false;
        }
        aligns.push_back(v == "left"     ? HAlign::Left
                         : v == "center" ? HAlign::Center
                                         : HAlign::Right);
        return true;
    }
    return false;
}

// Shared by Apply and Close, so opener and closer agree on the names. "uppercase" and "allcaps"
// use one counter, and either closes the other.
int* Parser::Flag(std::string_view name) {
    if (name == "b") {
        return &bold;
    }
    if (name == "i") {
        return &italic;
    }
    if (name == "u") {
        return &underline;
    }
    return name == "uppercase" || name == "allcaps" ? &uppercase : nullptr;
}

bool Parser::Close(std::string_view name) {
    // Clamping at zero keeps a stray closer from cancelling a later opener. True is returned even
    // when nothing was open, which makes Run swallow the tag.
    if (int* flag = Flag(name)) {
        *flag = std::max(0, *flag - 1);
        return true;
    }
    if (name == "size") {
        PopIfAny(sizes);
    } else if (name == "color") {
        PopIfAny(colors);
    } else if (name == "align") {
        PopIfAny(aligns);
    } else {
        return false;
    }
    return true;
}

// Returns whether the tag was understood. On false nothing has been emitted or pushed, which Run
// relies on when it then prints the tag as plain characters.
bool Parser::Apply(std::string_view tag) {
    if (tag.empty()) {
        return false;
    }
    if (tag.front() == '#') {
        // The '#' is passed along because ParseColor uses it to tell hex digits from a colour
        // name.
        return Open("color", tag);
    }
    if (tag.front() == '/') {
        return Close(Lower(tag.substr(1)));
    }
    size_t equals = tag.find('=');
    std::string name = Lower(tag.substr(0, equals));
    // With an '=' the tag must be one that takes a value, so <b=1> is refused and shown as text.
    if (equals != std::string_view::npos) {
        return Open(name, Unquote(tag.substr(equals + 1)));
    }
    if (name == "br" || name == "br/") {
        // The break goes through Emit and so carries the current style, which later gives an
        // otherwise empty line its height.
        Emit('\n');
        return true;
    }
    int* flag = Flag(name);
    if (flag != nullptr) {
        ++*flag;
    }
    return flag != nullptr;
}

std::vector<TextRun> Parser::Run(std::u32string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Stops at whichever bracket comes first. In "a < b <i>" the first '<' meets another
            // '<' before any '>', so it is plain text and the real tag is still found.
            size_t end = text.find_first_of(U"<>", i + 1);
            if (end != std::u32string_view::npos && text[end] == '>' &&
                end - i - 1 <= MAX_TAG_LENGTH &&
                Apply(Utf8::Encode(text.substr(i + 1, end - i - 1)))) {
                i = end + 1;
                continue;
            }
        }
        // After a refused tag only the '<' is consumed. Scanning resumes at the next character, so
        // the tag's text comes out one character at a time.
        Emit(text[i]);
        ++i;
    }
    // runs is a member, not a local, so without the move it would be copied.
    return std::move(runs);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    return Parser().Run(Utf8::Decode(markup));
}

std::vector<TextRun> RichText::Plain(std::string_view text) {
    // Empty text gives no runs rather than one empty run, matching Parse. Layout reads an empty
    // list as nothing to cut when the box is unusable.
    if (text.empty()) {
        return {};
    }
    return {TextRun{Utf8::Decode(text), {}}};
}

std::string RichText::VisibleText(std::string_view markup) {
    std::u32string text;
    for (const TextRun& run : Parse(markup)) {
        text += run.text;
    }
    return Utf8::Encode(text);
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // A leading '#' commits to hex; bad digits fail without a try at the names.
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    std::string name = Lower(value);
    for (const NamedColor& named : NAMED_COLORS) {
        if (named.name == name) {
            return Color::Hex(named.rgb);
        }
    }
    return std::nullopt;
}

// A leading sign makes the number an offset from the base size: "+4" is an offset of 4, "4" an
// absolute size, "150%" and "1.5em" both 150 percent. A signed value takes no unit or px, so
// "+10%" is refused.
std::optional<MarkupSize> RichText::ParseSize(std::string_view value) {
    bool sign = !value.empty() && (value.front() == '+' || value.front() == '-');
    float number = 0;
    // std::from_chars reads a minus but not a plus, so the plus is stepped over and the minus left
    // for it.
    const char* begin = value.data() + (sign && value.front() == '+' ? 1 : 0);
    const char* end = value.data() + value.size();
    // Without this, "+-5" would parse as -5 once the plus was skipped.
    if (sign && value.size() > 1 && (value[1] == '+' || value[1] == '-')) {
        return std::nullopt;
    }
    auto [rest, error] = std::from_chars(begin, end, number);
    // from_chars accepts "inf" and "nan", hence the finite test. An empty or non-numeric value
    // ends here as an error.
    if (error != std::errc() || !std::isfinite(number) || (!sign && number < 0)) {
        return std::nullopt;
    }
    // What follows the number is the unit. In "2em" the 'e' has no exponent digits after it, so
    // the number ends at 2 and "em" remains.
    std::string unit = Lower(std::string_view(rest, static_cast<size_t>(end - rest)));
    if (sign) {
        return unit.empty() || unit == "px"
                   ? std::optional(MarkupSize{MarkupSize::Kind::Offset, number})
                   : std::nullopt;
    }
    if (unit.empty() || unit == "px") {
        return MarkupSize{MarkupSize::Kind::Absolute, number};
    }
    if (unit == "%" || unit == "em") {
        return MarkupSize{MarkupSize::Kind::Percent, unit == "em" ? number * 100 : number};
    }
    return std::nullopt;
}

}  // namespace engine
