// What the canvases draw, and in which order: sort order, hierarchy order, override layers,
// canvas-group alpha and the clipping of masks.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

// Builds small canvases, steps one frame and reads the null renderer's draw records, whose order
// is the paint order, back to front. Kinds reduces those records to their shapes, so a whole
// sequence can be compared at once. The other checks index single records for colour, bounds or
// clip, so most of them first assert how many there are.
std::vector<DrawKind> Kinds(const NullRenderer& renderer) {
    std::vector<DrawKind> kinds;
    for (const DrawRecord& d : renderer.Draws())
        kinds.push_back(d.kind);
    return kinds;
}

TEST_F(UiFixture, CanvasesDrawBySortOrderAndChildrenInHierarchyOrder) {
    GameObject* front = CanvasObject("Front", 1);
    Image* card = Panel(front, "Card", SCREEN_CENTRE, {300, 200});
    card->color = {0, 1, 0, 1};
    UiFactory::CreateText(card->gameObject(), {.text = "Hello"});
    // Created after Front but with a lower sort order, so creation order alone would give the
    // wrong result.
    GameObject* back = CanvasObject("Back", 0);
    FullScreen(back, "Backdrop")->color = {1, 0, 0, 1};
    driver->Step();

    EXPECT_EQ(Kinds(driver->renderer()),
              (std::vector<DrawKind>{DrawKind::Rect, DrawKind::Rect, DrawKind::Glyphs}));
    const auto& draws = driver->renderer().Draws();
    EXPECT_EQ(draws[0].color, (Color{1, 0, 0, 1})) << "the lower sort order draws first";
    EXPECT_EQ(draws[1].color, (Color{0, 1, 0, 1}));
    // A 300 by 200 card centred on (270, 480) has its corner at (270 - 150, 480 - 100), which is
    // (120, 380).
    EXPECT_EQ(draws[1].bounds, (Rect{120, 380, 300, 200}));
}

TEST_F(UiFixture, OverridingLayerDrawsAmongTheCanvases) {
    GameObject* base = CanvasObject("Base", 0);
    Image* raised = Panel(base, "Raised", SCREEN_CENTRE, {100, 100});
    raised->color = {0, 0, 1, 1};
    // A Canvas on a nested object, with overrideSorting set, takes the object out of its parent's
    // order. Raised sorts at 5, above Overlay at 3, while Sibling stays at Base's 0. The draws are
    // then green, shade, blue, although Raised comes before Sibling in the hierarchy.
    auto* layer = raised->gameObject()->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortOrder = 5;
    Panel(base, "Sibling", SCREEN_CENTRE, {100, 100})->color = {0, 1, 0, 1};
    FullScreen(CanvasObject("Overlay", 3), "Shade")->color = {0, 0, 0, 0.5f};
    driver->Step();

    const auto& draws = driver->renderer().Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(draws[1].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(draws[2].color, (Color{0, 0, 1, 1})) << "raised above the overlay";
}

TEST_F(UiFixture, GroupAlphaMultipliesDownTheTree) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* outer = Panel(canvas, "Outer", SCREEN_CENTRE, {300, 300});
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inner = Panel(outer->gameObject(), "Inner", {0, 0}, {100, 100});
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->color = {1, 1, 1, 0.8f};
    driver->Step();
    const auto& draws = driver->renderer().Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.5f);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(draws[1].color.a, 0.2f);

    // Zero on the outer group removes the whole subtree from the draw list instead of drawing it
    // transparent. Inner counts as invisible even though its own alpha values are above zero.
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    driver->Step();
    EXPECT_TRUE(driver->renderer().Draws().empty());
    EXPECT_FALSE(driver->IsVisible("Inner"));
}

TEST_F(UiFixture, MaskClipsDescendantsButNotItself) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* window = Panel(canvas, "Window", SCREEN_CENTRE, {200, 200});
    window->gameObject()->AddComponent<RectMask>();
    // Twice as wide as the window, so it sticks out and needs the clip.
    Panel(window->gameObject(), "Wide", {100, 100}, {400, 50});
    driver->Step();
    const auto& draws = driver->renderer().Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FALSE(draws[0].clip.has_value());
    ASSERT_TRUE(draws[1].clip.has_value());
    // The clip is the mask's own rectangle: 200 by 200 around (270, 480), starting at (170, 380).
    EXPECT_EQ(*draws[1].clip, (Rect{170, 380, 200, 200}));
}

TEST_F(UiFixture, ImageShapesAndFillReachTheRenderer) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* bar = Panel(canvas, "Bar", SCREEN_CENTRE, {200, 20});
    bar->fillAmount = 0.25f;
    Image* coin = Panel(canvas, "Coin", {50, 50}, {40, 40});
    coin->sprite.shape = SpriteShape::Ellipse;
    Panel(canvas, "Hidden", {50, 50}, {40, 40})->color.a = 0;
    driver->Step();
    const auto& draws = driver->renderer().Draws();
    ASSERT_EQ(draws.size(), 2u) << "a fully transparent image draws nothing";
    EXPECT_EQ(draws[0].kind, DrawKind::Rect);
    // A quarter of the 200 width leaves 50, and the left edge stays at 270 - 100 = 170, so the bar
    // fills from the left.
    EXPECT_EQ(draws[0].bounds, (Rect{170, 470, 50, 20}));
    EXPECT_EQ(draws[1].kind, DrawKind::Ellipse);
}

}  // namespace
}  // namespace engine::test
