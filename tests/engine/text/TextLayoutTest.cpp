// Text laid out into boxes: wrapping, alignment, shrink-to-fit and ellipsis, styles.
#include "tests/engine/text/FontFixture.h"
#include "tests/support/RowName.h"

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lays text out with the real fonts and checks the result by geometry and by the text reported as
// shown. Most tests build a definition with Box, pass it to Lay and then examine glyph quads, line
// count, font size and the truncated flag; InsideBox is the check shared by the wrapping,
// alignment and overflow tests. Width measures text on its own, as an independent yardstick for
// shrinking and ellipsis. Coordinates start at the top left of the box, with y growing downwards.
const std::string ELLIPSIS = "\xE2\x80\xA6";

// The size is compared first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every glyph and underline inside the def's box.
testing::AssertionResult InsideBox(const TextLayoutResult& r, const TextLayoutDef& def) {
    constexpr float SLACK = 1e-3f;
    // The box starts one slack before zero, so its extent needs two of them to reach one slack
    // past the far edges.
    Rect box{-SLACK, -SLACK, def.width + 2 * SLACK, def.height + 2 * SLACK};
    for (const GlyphQuad& q : r.glyphs) {
        // Skew shifts the top corners sideways and leaves the bottom ones in place, so an italic
        // glyph can leave the box at the top right even when its plain rectangle fits.
        Vec2 corners[] = {{q.rect.x + q.skew, q.rect.y},
                          {q.rect.Right() + q.skew, q.rect.y},
                          {q.rect.x, q.rect.Bottom()},
                          {q.rect.Right(), q.rect.Bottom()}};
        for (Vec2 c : corners) {
            if (!box.Contains(c)) {
                return testing::AssertionFailure()
                       << "glyph corner (" << c.x << ", " << c.y << ") outside " << def.width
                       << " x " << def.height << " in \"" << r.shownText << "\"";
            }
        }
    }
    for (const TextDecoration& u : r.underlines) {
        if (!box.Contains({u.rect.x, u.rect.y}) ||
            !box.Contains({u.rect.Right(), u.rect.Bottom()})) {
            return testing::AssertionFailure() << "underline outside the box";
        }
    }
    // The measured size is checked as well, since it can be larger than the ink of the glyphs.
    if (r.size.x > def.width + SLACK || r.size.y > def.height + SLACK) {
        return testing::AssertionFailure() << "measured " << r.size.x << " x " << r.size.y;
    }
    return testing::AssertionSuccess();
}

// Wrapping puts a line break where a blank was, so texts are compared by their other characters
// alone.
std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// Needs at least one glyph, because the union starts from the first rectangle.
Rect GlyphBounds(const std::vector<GlyphQuad>& glyphs) {
    Rect b = glyphs.front().rect;
    for (const GlyphQuad& q : glyphs) {
        // The far edges are worked out before x and y change, because Right() and Bottom() depend
        // on them. Moving x first would shift the old right edge too.
        float right = std::max(b.Right(), q.rect.Right());
        float bottom = std::max(b.Bottom(), q.rect.Bottom());
        b.x = std::min(b.x, q.rect.x);
        b.y = std::min(b.y, q.rect.y);
        b.w = right - b.x;
        b.h = bottom - b.y;
    }
    return b;
}

// Sets the box and font size and leaves wrapping, overflow and alignment at their defaults for the
// caller to change.
TextLayoutDef Box(float width, float height, float fontSize) {
    TextLayoutDef def;
    def.width = width;
    def.height = height;
    def.fontSize = fontSize;
    return def;
}

class TextLayoutTest : public test::FontFixture {
  protected:
    // A new layout object is made for each call, but the atlas is shared within a test, so glyphs
    // rasterised by an earlier call are still there.
    TextLayoutResult Lay(std::string_view text, const TextLayoutDef& def) {
        return TextLayout(Fonts(), atlas).Layout(text, def);
    }
    // Parses the markup first, so size and bold tags count towards the width. The box is 0 by 0
    // and passes on the font size alone; callers rely on a width that the box does not limit.
    float Width(std::string_view text, float fontSize) {
        return TextLayout(Fonts(), atlas).Measure(RichText::Parse(text), Box(0, 0, fontSize)).x;
    }

    GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, WrapsAtBlanksWithinTheWidth) {
    TextLayoutDef def = Box(150, 400, 20);
    std::string text = "the quick brown fox jumps over the lazy dog";
    TextLayoutResult r = Lay(text, def);
    EXPECT_GT(r.lineCount, 2);
    EXPECT_FALSE(r.truncated);
    // The sentence has 43 characters, 8 of them blanks. Blanks advance the pen but give no quad,
    // which leaves 35.
    EXPECT_EQ(r.glyphs.size(), 35u);
    std::string joined = r.shownText;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, text) << "each break takes the place of one blank: " << r.shownText;
    EXPECT_TRUE(InsideBox(r, def));
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheBox) {
    TextLayoutDef def = Box(60, 400, 20);
    // With ellipsis overflow a cut word would show up as truncated. All 20 letters must appear
    // instead, spread over several lines with no hyphen or ellipsis added.
    def.overflow = TextOverflow::Ellipsis;
    TextLayoutResult r = Lay("Supercalifragilistic", def);
    EXPECT_GT(r.lineCount, 2);
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(r.glyphs.size(), 20u);
    EXPECT_TRUE(InsideBox(r, def));
}

TEST_F(TextLayoutTest, KeepsHardBreaksAndLeadingBlanksAfterThem) {
    TextLayoutResult r = Lay("1.5\n <size=-10>Million", Box(300, 200, 30));
    EXPECT_EQ(r.lineCount, 2);
    // A blank after a hard break is part of the text and stays, unlike a blank at which a line
    // wraps.
    EXPECT_EQ(r.shownText, "1.5\n Million");
    EXPECT_EQ(Lay("a<br>b\nc", Box(300, 200, 20)).lineCount, 3);
}

TEST_F(TextLayoutTest, MeasuredWidthGrowsWithTheText) {
    float previous = 0;
    for (std::string text : {"1", "12", "123", "1234", "1234 5", "1234 56"}) {
        float width = Width(text, 24);
        EXPECT_GT(width, previous) << text;
        previous = width;
    }
    EXPECT_GT(Width("Coins", 30), Width("Coins", 20));
    EXPECT_GT(Width("<b>Coins</b>", 24), Width("Coins", 24));
    // The tag enlarges just the exclamation mark, so the width must be summed from runs of
    // different sizes.
    EXPECT_GT(Width("Coins<size=+10>!", 24), Width("Coins!", 24));
}

// The shares are 0 for text at the near edge, 0.5 for centred text and 1 for text at the far edge.
struct AlignCase {
    HAlign h;
    VAlign v;
    float expectLeft, expectTop;  // share of the free space before the text
};

void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << "align " << static_cast<int>(c.h) << "/" << static_cast<int>(c.v);
}

class TextAlignTest : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheLineInTheBox) {
    TextLayoutDef def = Box(300, 200, 24);
    def.hAlign = GetParam().h;
    def.vAlign = GetParam().v;
    TextLayoutResult r = Lay("Coins", def);
    EXPECT_NEAR(r.bounds.x, (def.width - r.size.x) * GetParam().expectLeft, 0.01f);
    EXPECT_NEAR(r.bounds.y, (def.height - r.size.y) * GetParam().expectTop, 0.01f);
    Rect ink = GlyphBounds(r.glyphs);
    // Letters have small side bearings, so the ink may differ from the bounds by 2 units.
    // Vertically it just has to lie within them, since the line height leaves room above and below
    // the letters.
    EXPECT_NEAR(ink.x, r.bounds.x, 2.0f);
    EXPECT_NEAR(ink.Right(), r.bounds.Right(), 2.0f);
    EXPECT_GE(ink.y, r.bounds.y);
    EXPECT_LE(ink.Bottom(), r.bounds.Bottom());
    EXPECT_TRUE(InsideBox(r, def));
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         testing::Values(AlignCase{HAlign::Left, VAlign::Top, 0, 0},
                                         AlignCase{HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                                         AlignCase{HAlign::Right, VAlign::Bottom, 1, 1},
                                         AlignCase{HAlign::Center, VAlign::Top, 0.5f, 0},
                                         AlignCase{HAlign::Right, VAlign::Middle, 1, 0.5f}),
                         [](const auto& info) {
                             // GoogleTest needs distinct names, and the pair of shares differs in
                             // each row. A new row that repeats a pair would need another name.
                             return test_support::RowName("Left", info.param.expectLeft, "Top",
                                                          info.param.expectTop);
                         });

TEST_F(TextLayoutTest, AlignTagOverridesItsLine) {
    TextLayoutDef def = Box(300, 200, 24);
    TextLayoutResult r = Lay("<align=right>R</align>\nL", def);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_GT(r.glyphs[0].rect.x, 250);
    // The closing tag ends the override, so the second line goes back to the alignment of the
    // definition, which is left here.
    EXPECT_LT(r.glyphs[1].rect.x, 10);
}

// The two flags are independent: text may shrink to its minimum size and still be cut, or be cut
// without shrinking at all.
struct FitCase {
    const char* text;
    float width, height, fontSize, minFontSize;
    bool wrap;
    TextOverflow overflow;
    bool shrinks;
    bool truncated;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" in " << c.width << " x " << c.height;
}

class TextFitTest : public TextLayoutTest, public testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTest, NeverLeavesTheBox) {
    const FitCase& c = GetParam();
    TextLayoutDef def = Box(c.width, c.height, c.fontSize);
    def.minFontSize = c.minFontSize;
    def.wrap = c.wrap;
    def.overflow = c.overflow;
    TextLayoutResult r = Lay(c.text, def);
    EXPECT_TRUE(InsideBox(r, def));
    EXPECT_EQ(r.truncated, c.truncated) << r.shownText;
    if (c.shrinks) {
        EXPECT_LT(r.fontSize, c.fontSize);
        // The tolerance admits a size that lands on the minimum with a float rounding error.
        EXPECT_GE(r.fontSize, c.minFontSize - 1e-3f);
    } else {
        EXPECT_FLOAT_EQ(r.fontSize, c.fontSize);
    }
    // A box too small for even the ellipsis may show no glyphs, and then there is no ending to
    // check.
    if (c.truncated && !r.glyphs.empty()) {
        EXPECT_TRUE(EndsWith(r.shownText, ELLIPSIS)) << r.shownText;
    }
    // Text that is not reported as truncated must show all its visible characters, whatever the
    // wrapping did to the blanks.
    if (!c.truncated) {
        EXPECT_EQ(WithoutBlanks(r.shownText), WithoutBlanks(RichText::VisibleText(c.text)));
    }
}

constexpr const char* LONG_LABEL = "A much longer label than fits";
constexpr const char* PARAGRAPH =
    "While you were gone, your campaigns kept paying and the crowd kept cheering for the club";

// The same label in the same box shows the three outcomes. At 24 with a minimum of 4 it shrinks
// until it fits, with a minimum of 16 it shrinks and is still cut, and with ellipsis overflow it
// keeps 24 and is cut. Hello in a box 5 high shows that height alone can force either result, and
// the one 3 wide that width can. Rows with size tags check that tagged runs shrink along with the
// rest.
INSTANTIATE_TEST_SUITE_P(
    Overflow, TextFitTest,
    testing::Values(
        FitCase{"Short", 200, 40, 20, 8, false, TextOverflow::ShrinkToFit, false, false},
        FitCase{LONG_LABEL, 100, 30, 24, 4, false, TextOverflow::ShrinkToFit, true, false},
        FitCase{LONG_LABEL, 100, 30, 24, 16, false, TextOverflow::ShrinkToFit, true, true},
        FitCase{LONG_LABEL, 100, 30, 24, 8, false, TextOverflow::Ellipsis, false, true},
        FitCase{PARAGRAPH, 150, 50, 20, 8, true, TextOverflow::Ellipsis, false, true},
        FitCase{PARAGRAPH, 150, 50, 20, 6, true, TextOverflow::ShrinkToFit, true, false},
        FitCase{PARAGRAPH, 150, 50, 20, 14, true, TextOverflow::ShrinkToFit, true, true},
        FitCase{"Hello", 100, 5, 20, 8, false, TextOverflow::Ellipsis, false, true},
        FitCase{"Hello", 100, 5, 20, 2, false, TextOverflow::ShrinkToFit, true, false},
        FitCase{"Hello", 3, 40, 20, 8, true, TextOverflow::Ellipsis, false, true},
        FitCase{"1.5\n <size=-10>Million", 120, 40, 24, 8, false, TextOverflow::ShrinkToFit, true,
                false},
        FitCase{"TARGET:120\n<size=-5>YOU MADE:<size=+10> 98 <size=-10>IN <size=+10>19.4 "
                "<size=-10>OVERS",
                200, 60, 30, 8, true, TextOverflow::ShrinkToFit, true, false},
        FitCase{"<i>Italic words lean</i> and <u>underlined ones</u> too", 120, 30, 24, 14, true,
                TextOverflow::ShrinkToFit, true, true},
        FitCase{"one\ntwo\nthree\nfour", 200, 50, 20, 8, false, TextOverflow::Ellipsis, false,
                true}),
    [](const auto& info) { return test_support::RowName(info.index, info.param.text); });

TEST_F(TextLayoutTest, ShrinkStopsAtTheLargestSizeThatFits) {
    TextLayoutDef def = Box(100, 30, 24);
    def.wrap = false;
    def.minFontSize = 4;
    TextLayoutResult r = Lay(LONG_LABEL, def);
    ASSERT_LT(r.fontSize, 24);
    EXPECT_LE(Width(LONG_LABEL, r.fontSize), def.width);
    // A size 2 percent larger must already be too wide, so the search may stop no further than
    // that below the best size. Without this check, any small size would pass.
    EXPECT_GT(Width(LONG_LABEL, r.fontSize * 1.02f), def.width);
}

TEST_F(TextLayoutTest, EllipsisKeepsWhatFitsOfTheLine) {
    TextLayoutDef def = Box(100, 30, 24);
    def.wrap = false;
    def.overflow = TextOverflow::Ellipsis;
    TextLayoutResult r = Lay(LONG_LABEL, def);
    ASSERT_TRUE(EndsWith(r.shownText, ELLIPSIS));
    // The ellipsis is one character but three bytes, so its byte length is taken off the end.
    std::string kept = r.shownText.substr(0, r.shownText.size() - ELLIPSIS.size());
    // Searching backwards from position 0 can match at the start only, which makes this a test for
    // a prefix.
    EXPECT_EQ(std::string(LONG_LABEL).rfind(kept, 0), 0u) << kept;
    EXPECT_GE(kept.size(), 3u);
    // One more character together with the ellipsis must be too wide, so the cut comes as late as
    // possible.
    EXPECT_GT(Width(std::string(LONG_LABEL).substr(0, kept.size() + 1) + ELLIPSIS, 24), def.width);
}

TEST_F(TextLayoutTest, SizeTagsScaleTheirGlyphs) {
    TextLayoutResult r = Lay("1.5 <size=-10>Million", Box(400, 100, 30));
    ASSERT_EQ(r.glyphs.size(), 10u);
    float one = r.glyphs[0].rect.h;
    // The blank has no quad, so index 3 is the M of Million, after the three glyphs of 1.5.
    float em = r.glyphs[3].rect.h;
    // The offset of -10 turns 30 into 20, so the heights should relate as 2 to 3. The tolerance
    // covers the different shapes of the digit and the letter and the rounding of their bitmaps.
    EXPECT_NEAR(em / one, 20.0f / 30.0f, 0.1f);
}

TEST_F(TextLayoutTest, ColoursItalicsAndUnderlines) {
    TextLayoutDef def = Box(400, 200, 24);
    def.color = Color{1, 1, 1, 1};
    TextLayoutResult r = Lay("<color=#FFD700>Gold</color> <i>lean</i>\n<u>Parameters:-</u>", def);
    // Gold and lean have 4 glyphs each and the last line has 12, so index 4 is the l of lean and
    // index 8 the P.
    ASSERT_EQ(r.glyphs.size(), 4u + 4u + 12u);
    EXPECT_EQ(r.glyphs[0].color, Color::Hex(0xFFD700));
    EXPECT_EQ(r.glyphs[4].color, def.color);
    EXPECT_FLOAT_EQ(r.glyphs[0].skew, 0);
    EXPECT_GT(r.glyphs[4].skew, 0);
    // The underlined text gives one continuous line, not one piece per letter.
    ASSERT_EQ(r.underlines.size(), 1u);
    const GlyphQuad& p = r.glyphs[8];
    EXPECT_NEAR(r.underlines[0].rect.x, p.rect.x, 3);
    // Since y grows downwards, a larger value places the line below the foot of the P, with one
    // unit of tolerance.
    EXPECT_GT(r.underlines[0].rect.y, p.rect.Bottom() - 1);
    EXPECT_GT(r.underlines[0].rect.w, 100);
    EXPECT_TRUE(InsideBox(r, def));
}

TEST_F(TextLayoutTest, EmptyTextAndEmptyBoxesDrawNothing) {
    TextLayoutResult empty = Lay("", Box(100, 100, 20));
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_FALSE(empty.truncated);
    TextLayoutResult noBox = Lay("x", Box(0, 100, 20));
    EXPECT_TRUE(noBox.glyphs.empty());
    // A box without width cannot show the text, which counts as truncated, while empty text has
    // lost nothing and does not.
    EXPECT_TRUE(noBox.truncated);
}

TEST_F(TextLayoutTest, NoFontDrawsNothingAndSaysSo) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The empty font set must lead to one logged message and an empty result, not to a crash.
    TextLayoutResult r = TextLayout(FontSet{}, atlas).Layout("x", Box(100, 100, 20));
    Log::SetSink(nullptr);
    EXPECT_TRUE(r.glyphs.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no font"), std::string::npos);
}

TEST_F(TextLayoutTest, SharperRasterOnDenserScreens) {
    TextLayoutDef def = Box(200, 100, 20);
    Lay("a", def);
    def.pixelsPerUnit = 2;
    Lay("a", def);
    // Doubling the pixels per unit asks for a different raster size at the same font size, so the
    // letter gets a second atlas entry.
    EXPECT_EQ(atlas.GlyphCount(), 2);
}

}  // namespace
}  // namespace engine
