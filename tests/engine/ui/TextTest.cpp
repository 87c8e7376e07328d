// Labels: what they show, and that their glyphs never leave their rectangle whatever the text.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// The tests build a label on a fresh canvas, change its text or settings, and compare what the
// label computes with what the renderer receives. Layout gives glyph rectangles measured from the
// label's own corner, while the draw records are in screen coordinates, so the fit table checks
// the two against different boxes. The other tests cover the smallest size in pixels, tags, colour
// and preferred size. Text and settings are changed on a living label, so each new question must
// be answered from its current state.
constexpr const char* SENTENCE =
    "Your sponsor pays a signing bonus now and a bonus for every match your team wins";

struct FitCase {
    const char* label;
    const char* text;
    float fontSize;
    Vec2 box;
    bool wrap;
    TextOverflow overflow;
    // Whether the layout ends up with a smaller font than the one asked for. In the table a row
    // either shrinks or is truncated, never both: ShrinkToFit keeps the whole text, and Ellipsis
    // keeps the font size.
    bool shrinks;
    bool truncated;
};

class TextFitTable : public UiFixture, public testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTable, GlyphsStayInsideTheRectangle) {
    const FitCase& c = GetParam();
    GameObject* canvas = CanvasObject("Canvas");
    Text* text = UiFactory::CreateText(canvas, {.name = "Label",
                                                .rect = RectDef::At({0, 0}, {100, 100}, c.box),
                                                .text = c.text,
                                                .fontSize = c.fontSize,
                                                .wrap = c.wrap,
                                                .overflow = c.overflow});
    std::optional<TextLayoutResult> laid = text->Layout();
    ASSERT_TRUE(laid.has_value());
    // With no glyphs the loop below would pass without checking anything.
    ASSERT_FALSE(laid->glyphs.empty());
    for (const GlyphQuad& q : laid->glyphs) {
        // The limits run from 0 to the box size, since these rectangles do not include the label's
        // position at {100, 100}. The small margin absorbs float rounding.
        EXPECT_GE(q.rect.x, -1e-3f);
        EXPECT_GE(q.rect.y, -1e-3f);
        EXPECT_LE(q.rect.Right(), c.box.x + 1e-3f);
        EXPECT_LE(q.rect.Bottom(), c.box.y + 1e-3f);
    }
    EXPECT_EQ(laid->fontSize < c.fontSize, c.shrinks);
    EXPECT_EQ(laid->truncated, c.truncated);

    driver->Step();
    // The same box on the screen: for a size of {200, 60} it covers 100 to 300 across and 100 to
    // 160 down.
    Rect box{100, 100, c.box.x, c.box.y};
    for (const DrawRecord& draw : driver->renderer().Draws()) {
        ASSERT_EQ(draw.kind, DrawKind::Glyphs);
        // A draw lies wholly inside the box exactly when cutting it to the box leaves its size as
        // it was. Bounds from 290 to 310 in a box ending at 300 would keep only 10 of their 20
        // units and fail.
        Rect inside = Rect::Intersect(draw.bounds, box);
        EXPECT_NEAR(inside.w, draw.bounds.w, 1e-2f);
        EXPECT_NEAR(inside.h, draw.bounds.h, 1e-2f);
    }
}

// The rows differ in why the text does not fit. The sentence is too long for one line or for a
// few, the size tag asks for 40 more than a font size of 20 in a box only 40 high, the long word
// has no space to wrap at, and eight lines at size 24 need far more than a height of 60.
INSTANTIATE_TEST_SUITE_P(
    Overflow, TextFitTable,
    testing::Values(
        FitCase{
            "short_fits", "Sorry!", 24, {200, 40}, true, TextOverflow::ShrinkToFit, false, false},
        FitCase{
            "long_shrinks", SENTENCE, 24, {200, 60}, true, TextOverflow::ShrinkToFit, true, false},
        FitCase{"long_cut_on_one_line",
                SENTENCE,
                24,
                {200, 40},
                false,
                TextOverflow::Ellipsis,
                false,
                true},
        FitCase{"long_cut_after_lines",
                SENTENCE,
                24,
                {200, 70},
                true,
                TextOverflow::Ellipsis,
                false,
                true},
        FitCase{"big_tag_shrinks",
                "<size=+40>HUGE</size> text",
                20,
                {120, 40},
                true,
                TextOverflow::ShrinkToFit,
                true,
                false},
        FitCase{"one_long_word",
                "Supercalifragilisticexpialidocious",
                30,
                {90, 40},
                true,
                TextOverflow::Ellipsis,
                false,
                true},
        FitCase{"too_many_lines",
                "1\n2\n3\n4\n5\n6\n7\n8",
                24,
                {60, 60},
                true,
                TextOverflow::Ellipsis,
                false,
                true}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.label); });

// The pixel floor follows the window: a long name in a narrow box shrinks on a large window, where
// its pixels stay many, and stops at the floor on a small one.
TEST_F(UiFixture, APixelFloorLetsALabelShrinkFurtherOnALargerWindow) {
    GameObject* canvas = CanvasObject("Canvas");
    Text* text = UiFactory::CreateText(canvas, {.name = "Name",
                                                .rect = RectDef::At({0, 0}, {10, 10}, {60, 24}),
                                                .text = "Rohullah Kohdaman",
                                                .fontSize = 20,
                                                .wrap = false});
    // The floor is in screen pixels while font sizes are in canvas units, so the smallest size
    // allowed is 12 divided by the pixels per unit.
    text->minPixelHeight = 12;
    struct Case {
        float pixelsPerUnit;
        float smallestSize;
    };
    // At 0.8 pixels per unit the floor is 12 / 0.8 = 15, and the label stops there. At 2.0 it
    // would be 12 / 2 = 6, so the expected 8 lies above it and the pixel floor is not what decides
    // the size.
    for (const Case c : {Case{0.8f, 15}, Case{2.0f, 8}}) {
        // Set before Layout, which has to take the new scale into account although nothing on the
        // label itself has changed.
        UiSystem::Instance().SetPixelsPerUnit(c.pixelsPerUnit);
        std::optional<TextLayoutResult> laid = text->Layout();
        ASSERT_TRUE(laid.has_value());
        EXPECT_GE(laid->fontSize * c.pixelsPerUnit, 12 - 1e-3f)
            << "never under 12 pixels at " << c.pixelsPerUnit;
        EXPECT_NEAR(laid->fontSize, c.smallestSize, 0.5f) << "at " << c.pixelsPerUnit;
    }
    // The scale belongs to the shared UiSystem and not to this label, so it is put back to 1.
    UiSystem::Instance().SetPixelsPerUnit(1);
}

TEST_F(UiFixture, PlainTextDropsTagsAndAppliesCase) {
    GameObject* canvas = CanvasObject("Canvas");
    // The tag is never closed, so it holds to the end of the text. No name is given either, and
    // the driver finds the label as "Text" below.
    Text* text = UiFactory::CreateText(canvas, {.text = "<uppercase>OffField"});
    EXPECT_EQ(text->PlainText(), "OFFFIELD");
    text->text = "Chase: <b>142</b> <color=#FF0000>IN 20 OVERS";
    EXPECT_EQ(text->PlainText(), "Chase: 142 IN 20 OVERS");
    EXPECT_EQ(driver->ReadText("Text"), "Chase: 142 IN 20 OVERS");
    // With rich text off the tags are ordinary characters and must come back untouched.
    text->richText = false;
    EXPECT_EQ(text->PlainText(), "Chase: <b>142</b> <color=#FF0000>IN 20 OVERS");
}

TEST_F(UiFixture, LabelColourTintsOnlyTextWithoutAColourTag) {
    GameObject* canvas = CanvasObject("Canvas");
    // A tag has to replace the label's colour rather than be multiplied by it: red times this blue
    // would give black.
    Text* text =
        UiFactory::CreateText(canvas, {.text = "<color=#FF0000>R</color>B", .color = {0, 0, 1, 1}});
    driver->Step();
    ASSERT_EQ(driver->renderer().Draws().size(), 1u);
    EXPECT_EQ(driver->renderer().Draws()[0].color, (Color{1, 0, 0, 1}));
    // Now the untagged letter leads. The two letters share one draw record, and its colour follows
    // the first of them: red before, the label's blue here.
    text->text = "B<color=#FF0000>R";
    driver->Step();
    EXPECT_EQ(driver->renderer().Draws()[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(UiFixture, PreferredSizeGrowsWithTheText) {
    GameObject* canvas = CanvasObject("Canvas");
    Text* text = UiFactory::CreateText(canvas, {.text = "One"});
    // The argument is the width available. At 1000 neither text has to wrap, so the longer one
    // shows its growth in width; at 60 it wraps and grows in height instead.
    std::optional<Vec2> one = text->PreferredSize(1000);
    text->text = "One two three";
    std::optional<Vec2> three = text->PreferredSize(1000);
    ASSERT_TRUE(one && three);
    EXPECT_GT(three->x, one->x);
    EXPECT_GT(text->PreferredSize(60)->y, three->y) << "wraps at a narrow width";
}

}  // namespace
}  // namespace engine::test
