// Dragging list elements into a new order: the "Fake" placeholder, the order after a drop, and
// the switches that stop dragging or dropping.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Cards are stacked without gaps, so slot n starts n * 80 below the list's top. Five cards take
// 400 of the list's 500 and nothing has to scroll.
constexpr float CARD_HEIGHT = 80;
// Spans x from 70 to 470 and y from 200 to 700 on the canvas; the drop outside the list depends on
// these limits.
constexpr Rect LIST{70, 200, 400, 500};

class ReorderableListTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = CanvasObject("Canvas");
        list = UiFactory::CreateReorderableList(
            canvas,
            {.name = "Lineup", .rect = RectDef::At({0, 0}, {LIST.x, LIST.y}, {LIST.w, LIST.h})});
        for (int i = 0; i < 5; ++i) {
            // The position given here does not matter, because the list's layout puts the cards
            // one under another.
            Image* card = Panel(list->content->gameObject(), "Card" + std::to_string(i), {0, 0},
                                {LIST.w, CARD_HEIGHT});
            // A button on the card, as the lineup's cards have.
            UiFactory::CreateButton(
                card->gameObject(),
                {.name = "Boost", .rect = RectDef::At({1, 0.5f}, {-10, 0}, {60, 40})});
        }
        // Both listeners write to one journal, so a test can check the order of events and the
        // indices as well as which events came.
        list->OnElementGrabbed.Add(this, [this](const ReorderableListEvent& e) {
            journal.push_back("grabbed " + e.element->name() + " " + std::to_string(e.fromIndex));
        });
        list->OnElementDropped.Add(this, [this](const ReorderableListEvent& e) {
            journal.push_back("dropped " + e.element->name() + " " + std::to_string(e.fromIndex) +
                              "->" + std::to_string(e.toIndex));
        });
        // The cards need one layout pass before Slot() matches where they are.
        driver->Step();
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        // During a drag the list reports the placeholder here and leaves out the floating card, so
        // the tests see the order that a drop would give.
        for (GameObject* element : list->Elements())
            names.push_back(element->name());
        return names;
    }
    // The centre of the card at a slot of the list (slot 0 at the top).
    static Vec2 Slot(float index) { return {LIST.x + 150, LIST.y + CARD_HEIGHT * (index + 0.5f)}; }

    // Presses on one slot and moves to another in small steps, leaving the pointer down.
    void Hold(float from, float to) {
        // The press is 150 from the list's left edge, clear of the Boost button at the right end,
        // so it lands on the card itself. From slot 4 to -0.2 the pointer goes from y = 560 to
        // 224, in ten moves of 33.6 with a frame after each.
        UiSystem::Instance().Dispatch(PointerEvent::Down(Slot(from)));
        driver->Step();
        for (int i = 1; i <= 10; ++i) {
            float at = from + (to - from) * static_cast<float>(i) / 10;
            UiSystem::Instance().Dispatch(PointerEvent::Move(Slot(at)));
            driver->Step();
        }
    }
    // The point is passed in because a drop depends on where the pointer goes up, which may be
    // outside the list.
    void Release(Vec2 at) {
        UiSystem::Instance().Dispatch(PointerEvent::Up(at));
        driver->Step();
    }

    ReorderableList* list = nullptr;
    std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

// Slot -0.2 is at y = 224, above the first card's centre at 240 but still inside the list, so the
// placeholder goes to the very top and the drop is accepted.
TEST_F(ReorderableListTest, PlaceholderHoldsTheSlotWhileDragging) {
    Hold(4, -0.2f);
    EXPECT_TRUE(list->IsDragging());
    EXPECT_EQ(Order(), (Names{"Fake", "Card0", "Card1", "Card2", "Card3"}))
        << "the dragged card floats above, the placeholder moved to the top";
    // The full path shows that the placeholder is a real child of the content and so takes part in
    // its layout.
    EXPECT_NE(driver->Find("Lineup/Viewport/Content/Fake"), nullptr);
    EXPECT_EQ(list->DraggedElement()->name(), "Card4");
    EXPECT_TRUE(driver->IsVisible("Card4"));
    Release(Slot(-0.2f));

    EXPECT_EQ(Order(), (Names{"Card4", "Card0", "Card1", "Card2", "Card3"}));
    // The order is already right before this frame; what is checked after it is that the
    // placeholder object has gone too.
    driver->Step();
    EXPECT_EQ(driver->Find("Fake"), nullptr) << "the placeholder is gone after the drop";
    EXPECT_EQ(journal, (Names{"grabbed Card4 4", "dropped Card4 4->0"}));
}

// Slot 2.6 is at y = 200 + 80 * 3.1 = 448, past Card2 but short of Card3's centre at 480, so Card0
// ends up at index 2 between them.
TEST_F(ReorderableListTest, DroppedCardTakesItsPlaceInTheLayout) {
    Hold(0, 2.6f);
    Release(Slot(2.6f));
    EXPECT_EQ(Order(), (Names{"Card1", "Card2", "Card0", "Card3", "Card4"}));
    // Gives the layout a frame to place the card, whose top must then be at 200 + 2 * 80 = 360 and
    // not where the pointer let go.
    driver->Step();
    Rect moved = driver->Find("Card0")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(moved.y, LIST.y + 2 * CARD_HEIGHT, 1e-3f);
    EXPECT_NEAR(moved.w, LIST.w, 1e-3f);
}

// With dragging off the same gesture must leave no trace: no placeholder, no event and no change
// of order.
TEST_F(ReorderableListTest, NothingMovesWhenDraggingIsOff) {
    list->IsDraggable = false;
    Hold(4, -0.2f);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(driver->Find("Fake"), nullptr);
    Release(Slot(-0.2f));
    EXPECT_EQ(Order(), (Names{"Card0", "Card1", "Card2", "Card3", "Card4"}));
    EXPECT_TRUE(journal.empty());
}

// Dropping is judged at the release, not at the grab. The drag runs as usual, then the card
// returns to slot 4 and no drop is reported.
TEST_F(ReorderableListTest, DropIsRefusedWhenDroppingIsOff) {
    list->IsDropable = false;
    Hold(4, -0.2f);
    EXPECT_TRUE(list->IsDragging());
    Release(Slot(-0.2f));
    EXPECT_EQ(Order(), (Names{"Card0", "Card1", "Card2", "Card3", "Card4"}));
    EXPECT_EQ(journal, (Names{"grabbed Card4 4"}));
}

TEST_F(ReorderableListTest, DropOutsideTheListPutsTheCardBack) {
    Hold(1, 3.4f);
    // To the right of the list's edge at 470 and below its end at 700. The card returns to its old
    // slot although the placeholder had already moved.
    Release({500, 900});
    EXPECT_EQ(Order(), (Names{"Card0", "Card1", "Card2", "Card3", "Card4"}));
    driver->Step();
    EXPECT_EQ(driver->Find("Fake"), nullptr);
}

TEST_F(ReorderableListTest, DisablingTheListMidDragPutsTheCardBack) {
    Hold(1, 3.4f);
    // Switching off ends the drag at once. The release further down then finds nothing to drop and
    // must not move the card.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_FALSE(list->IsDragging());
    Release(Slot(3.4f));
    EXPECT_EQ(Order(), (Names{"Card0", "Card1", "Card2", "Card3", "Card4"}));
}

// The button lies on a draggable card, so a press without movement has to reach it and not be
// taken for the start of a drag.
TEST_F(ReorderableListTest, ButtonOnACardStillClicks) {
    int clicks = 0;
    driver->Get<Button>("Card2/Boost")->onClick.AddListener(&clicks, [&clicks] { ++clicks; });
    EXPECT_TRUE(driver->Click("Card2/Boost"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Order(), (Names{"Card0", "Card1", "Card2", "Card3", "Card4"}));
}

}  // namespace
}  // namespace engine::test
