// Scroll views: dragging and the wheel move the content, it stays inside the viewport, a flick
// glides on and stops, and what is scrolled away cannot be seen or pressed.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Spans y from 280 to 680 and contains the screen's centre, where the wheel events are sent.
constexpr Rect VIEW{120, 280, 300, 400};
// Four items fill the view exactly. Ten make 1000 of content, which leaves 600 to scroll.
constexpr float ITEM_HEIGHT = 100;

class ScrollRectTest : public UiFixture {
  protected:
    // Called by the tests instead of a SetUp because the number of items decides whether there is
    // anything to scroll. The items share one click counter, and the final step lets the content
    // take its size.
    void Build(int items) {
        GameObject* canvas = CanvasObject("Canvas");
        scroll = UiFactory::CreateScrollView(
            canvas,
            {.name = "List", .rect = RectDef::At({0, 0}, {VIEW.x, VIEW.y}, {VIEW.w, VIEW.h})});
        for (int i = 0; i < items; ++i) {
            CountingButton(scroll->content->gameObject(), "Item" + std::to_string(i), {0, 0},
                           &clicks, {VIEW.w, ITEM_HEIGHT});
        }
        driver->Step();
    }
    // Falls as the list scrolls down: with ten items it goes from 280 at the start to 680 - 1000 =
    // -320 at the end.
    float ContentTop() const { return scroll->content->WorldBounds().y; }
    float ContentBottom() const { return scroll->content->WorldBounds().Bottom(); }

    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ContentSizesItselfToItsItems) {
    Build(10);
    EXPECT_FLOAT_EQ(scroll->content->WorldBounds().h, 10 * ITEM_HEIGHT);
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y);
}

TEST_F(ScrollRectTest, DragPastTheEndStopsAtTheLastItem) {
    Build(10);
    // Pulls 2000 upwards where 600 is all there is, then allows two seconds for the movement to
    // settle before the edges are compared.
    EXPECT_TRUE(driver->Drag({270, 600}, {270, -1400}, 20));
    driver->RunSeconds(2);
    EXPECT_FLOAT_EQ(ContentBottom(), VIEW.Bottom());
    driver->Drag({270, 300}, {270, 2300}, 20);
    driver->RunSeconds(2);
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y);
}

// A negative wheel step moves towards the end, by scrollSensitivity per unit. Large steps stop at
// the ends, where the normalized position is 1 at the bottom and 0 at the top.
TEST_F(ScrollRectTest, WheelScrollsAndIsClamped) {
    Build(10);
    driver->Scroll(SCREEN_CENTRE, {0, -1});
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y - scroll->scrollSensitivity);
    driver->Scroll(SCREEN_CENTRE, {0, -100});
    EXPECT_FLOAT_EQ(ContentBottom(), VIEW.Bottom());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    driver->Scroll(SCREEN_CENTRE, {0, 100});
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// Two items take 200 of the 400, so there is no scroll range, and a pull either way must come to
// rest with the first item at the top.
TEST_F(ScrollRectTest, ShortContentRestsAtTheTop) {
    Build(2);
    driver->Drag({270, 400}, {270, 600}, 5);
    driver->RunSeconds(1);
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y);
    driver->Drag({270, 400}, {270, 200}, 5);
    driver->RunSeconds(1);
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y);
}

TEST_F(ScrollRectTest, FlickGlidesOnThenStops) {
    Build(10);
    // Covers 150 in three moves, fast enough to leave some speed at the release and short enough
    // that the end, 600 away, is not reached by the drag itself.
    driver->Drag({270, 600}, {270, 450}, 3);
    float released = ContentTop();
    driver->Step(5);
    EXPECT_LT(ContentTop(), released) << "keeps moving after the release";
    driver->RunSeconds(5);
    // Compared with exactly zero: the glide has to end, not just become too slow to notice.
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_GE(ContentTop(), VIEW.Bottom() - 10 * ITEM_HEIGHT);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesBetweenTheEnds) {
    Build(10);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 that can be scrolled.
    EXPECT_FLOAT_EQ(ContentTop(), VIEW.y - 300);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ContentBottom(), VIEW.Bottom());
}

// The press begins on a button, but once it becomes a drag the scroll view takes it over and the
// button must not click.
TEST_F(ScrollRectTest, DragStartedOnAnItemScrollsWithoutClickingIt) {
    Build(10);
    driver->DragWidget("Item1", {270, 200}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(ContentTop(), VIEW.y);
}

// At the start Item3 covers 580 to 680, the last full row, and Item4 begins right at the lower
// edge. Scrolled to the end, Item9 takes that last row and Item3 is above the view.
TEST_F(ScrollRectTest, ItemsOutsideTheViewportCannotBeSeenOrPressed) {
    Build(10);
    EXPECT_TRUE(driver->IsVisible("Item3"));
    EXPECT_FALSE(driver->IsVisible("Item4"));
    // Reports failure because Item5 starts at 780, below the view, so the press cannot reach it.
    EXPECT_FALSE(driver->Click("Item5"));
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(1);
    driver->Step();
    EXPECT_TRUE(driver->IsVisible("Item9"));
    EXPECT_FALSE(driver->IsVisible("Item3"));
    EXPECT_TRUE(driver->Click("Item9"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ItemsDrawClippedToTheViewport) {
    Build(10);
    // Without this flag the test would pass even if no draw had an item's height and the loop
    // checked nothing.
    bool sawClipped = false;
    for (const DrawRecord& draw : driver->renderer().Draws()) {
        if (draw.bounds.h != ITEM_HEIGHT)
            continue;
        // Has to be an ASSERT: the next check reads the clip's value, which must not happen when
        // there is none.
        ASSERT_TRUE(draw.clip.has_value());
        EXPECT_EQ(*draw.clip, VIEW);
        sawClipped = true;
    }
    EXPECT_TRUE(sawClipped);
}

TEST_F(UiFixture, HorizontalViewScrollsSidewaysWithinItsEnds) {
    GameObject* canvas = CanvasObject("Canvas");
    ScrollRect* row = UiFactory::CreateScrollView(
        canvas, {.name = "Fixtures",
                 .rect = RectDef::At({0, 0}, {VIEW.x, VIEW.y}, {VIEW.w, 200}),
                 .axis = Axis::Horizontal,
                 .spacing = 10});
    for (int i = 0; i < 5; ++i) {
        Panel(row->content->gameObject(), "Card" + std::to_string(i), {0, 0}, {150, 50});
    }
    driver->Step();
    Rect content = row->content->WorldBounds();
    // Five cards and the four gaps between them make 790, against a view of 300.
    EXPECT_FLOAT_EQ(content.w, 5 * 150 + 4 * 10);
    EXPECT_FLOAT_EQ(content.h, 200) << "the row's height follows the view";

    // Moves 1200 to the left, well over the 490 that can be scrolled, so the last card's right
    // edge has to stop at the view's.
    driver->Drag({400, 380}, {-800, 380}, 10);
    driver->RunSeconds(2);
    EXPECT_FLOAT_EQ(row->content->WorldBounds().Right(), VIEW.Right());
    driver->Scroll({300, 380}, {0, 100});
    EXPECT_FLOAT_EQ(row->content->WorldBounds().x, VIEW.x) << "the wheel scrolls a row too";
}

}  // namespace
}  // namespace engine::test
