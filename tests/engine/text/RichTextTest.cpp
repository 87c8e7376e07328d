// Rich-text markup as the game's labels write it, parsed into styled runs.
#include "tests/support/RowName.h"

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {
namespace {

// Parses markup and turns the resulting runs back into one compact string, so that a table row can
// state text and style together. Describe calls the size and colour helpers for the attributes
// that differ from the default and appends them in a fixed order: size, colour, bold, italic,
// underline, alignment. Expected strings must keep that order. The tests after the table check the
// plain-text views of the same markup.
std::string SizeText(const MarkupSize& size) {
    std::ostringstream out;
    switch (size.kind) {
        case MarkupSize::Kind::Absolute:
            out << "s" << size.value;
            break;
        case MarkupSize::Kind::Offset:
            // A negative value prints its own sign, so just the plus is added. It tells an offset
            // of 4, written s+4, from an absolute size of 4, written s4.
            out << "s" << (size.value >= 0 ? "+" : "") << size.value;
            break;
        case MarkupSize::Kind::Percent:
            out << "s" << size.value << "%";
            break;
        case MarkupSize::Kind::Base:
            break;
    }
    return out.str();
}

std::string ColorText(const Color& c) {
    // The text needs 10 characters: the hash, eight digits and the terminator. That holds for
    // channels from 0 to 1, which give two digits each.
    char text[16];
    // Rounding matters because a channel such as 128/255 may come back from the float product
    // slightly below 128, and truncation would then print 7F for 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return text;
}

// Runs as "{text|attributes}", e.g. {Million|s-10} or {Gold|#FFD700FF}.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        std::vector<std::string> parts;
        if (run.style.size.kind != MarkupSize::Kind::Base)
            parts.push_back(SizeText(run.style.size));
        if (run.style.color)
            parts.push_back(ColorText(*run.style.color));
        if (run.style.bold)
            parts.push_back("b");
        if (run.style.italic)
            parts.push_back("i");
        if (run.style.underline)
            parts.push_back("u");
        if (run.style.align) {
            // The enum value indexes this array, so the names must stay in the order of the
            // enumerators.
            const char* names[] = {"left", "center", "right"};
            parts.push_back(std::string("al=") + names[static_cast<int>(*run.style.align)]);
        }
        out += "{" + Utf8::Encode(run.text);
        for (size_t i = 0; i < parts.size(); ++i) {
            // The first attribute follows a bar and later ones a comma, as in {both|b,i}. A run
            // without attributes gets no bar.
            out += (i == 0 ? "|" : ",") + parts[i];
        }
        out += "}";
    }
    return out;
}

struct ParseCase {
    const char* markup;
    const char* runs;
};

// GoogleTest finds this overload by argument lookup and shows the markup in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.markup << '"';
}

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesTheStyledRuns) {
    EXPECT_EQ(Describe(RichText::Parse(GetParam().markup)), GetParam().runs);
}

// A closing tag returns to the enclosing value of its own kind, so after +10, -10 and one </size>
// the size is +10 again, and </b> leaves an open italic alone. Offsets count from the base size
// and do not add up: -10 after +10 gives s-10, not s+0. Em sizes become percentages, 1.5em being
// 150%. Tags that are unknown or have a bad value stay as text, while a closing tag with nothing
// open disappears. Neighbouring text of equal style forms one run.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    testing::Values(
        ParseCase{"1.5 <size=-10>Million", "{1.5 }{Million|s-10}"},
        ParseCase{"1.5\n <size=-10>Million", "{1.5\n }{Million|s-10}"},
        ParseCase{"<color=#FFD700>Gold</color> text", "{Gold|#FFD700FF}{ text}"},
        ParseCase{"<uppercase>hello", "{HELLO}"},
        ParseCase{"<b>Bold<i>both</b> tail", "{Bold|b}{both|b,i}{ tail|i}"},
        ParseCase{"<size=+4>Big", "{Big|s+4}"}, ParseCase{"<size=abc>", "{<size=abc>}"},
        ParseCase{"<size=20>abs</size> base", "{abs|s20}{ base}"},
        ParseCase{"<size=50%>half", "{half|s50%}"}, ParseCase{"<size=1.5em>wide", "{wide|s150%}"},
        ParseCase{"<size=-7.5>x", "{x|s-7.5}"}, ParseCase{"<size=+-5>x", "{<size=+-5>x}"},
        ParseCase{"<size=-{1}>Million", "{<size=-{1}>Million}"},
        ParseCase{"TARGET:10\n<size=-5>YOU MADE:<size=+10> 5 <size=-10>IN",
                  "{TARGET:10\n}{YOU MADE:|s-5}{ 5 |s+10}{IN|s-10}"},
        ParseCase{"<size=+10>a<size=-10>b</size>c</size>d", "{a|s+10}{b|s-10}{c|s+10}{d}"},
        ParseCase{"<color=red>r<color=#00FF0080>g</color>r",
                  "{r|#FF0000FF}{g|#00FF0080}{r|#FF0000FF}"},
        ParseCase{"<color=\"blue\">q", "{q|#0000FFFF}"},
        ParseCase{"<color=#F00>q", "{q|#FF0000FF}"}, ParseCase{"<#FFD700>gold", "{gold|#FFD700FF}"},
        ParseCase{"<color=#GGG>x", "{<color=#GGG>x}"},
        ParseCase{"<color=mauve>x", "{<color=mauve>x}"},
        ParseCase{"<uppercase><size=+5> <color=green><size=+10> x2", "{ |s+5}{ X2|s+10,#00FF00FF}"},
        ParseCase{"<align=center>Match Summary</align>\n\nPlayer",
                  "{Match Summary|al=center}{\n\nPlayer}"},
        ParseCase{"<align=middle>x", "{<align=middle>x}"},
        ParseCase{"<u>Parameters:-</u>\nOvers:- 20", "{Parameters:-|u}{\nOvers:- 20}"},
        ParseCase{"a<br>b", "{a\nb}"}, ParseCase{"<B>caps</B>", "{caps|b}"},
        ParseCase{"</b>x</color>", "{x}"}, ParseCase{"<foo>bar", "{<foo>bar}"},
        ParseCase{"<b=1>x", "{<b=1>x}"}, ParseCase{"a < b > c", "{a < b > c}"},
        ParseCase{"<b<i>x", "{<b}{x|i}"}, ParseCase{"3 <", "{3 <}"},
        ParseCase{"<uppercase>\xC3\xA9t\xC3\xA9</uppercase> d", "{\xC3\x89T\xC3\x89 d}"},
        ParseCase{"<size=+10>", ""}, ParseCase{"", ""}),
    [](const auto& info) { return test_support::RowName(info.index, info.param.markup); });

TEST(RichText, VisibleTextDropsTagsAndAppliesCase) {
    EXPECT_EQ(RichText::VisibleText("1.5 <size=-10>Million"), "1.5 Million");
    // The two blanks stand between different tags and both survive, which is why the result starts
    // with two of them.
    EXPECT_EQ(RichText::VisibleText("<uppercase><size=+5> <color=green><size=+10> x2"), "  X2");
    EXPECT_EQ(RichText::VisibleText("<size=abc>"), "<size=abc>");
}

TEST(RichText, PlainKeepsTagsAsText) {
    EXPECT_EQ(Describe(RichText::Plain("<b>x</b>")), "{<b>x</b>}");
    // Empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(RichText::Plain("").empty());
}

}  // namespace
}  // namespace engine
