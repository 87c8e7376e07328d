// Layout groups: where children go in a column or a row, with padding, spacing, alignment,
// size control, spare room and fitting the group to its content.
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/RowName.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine::test {
namespace {

// Builds small groups of panels, runs UpdateLayout and compares the children's world rectangles
// with sums worked out by hand. MakeGroup comes first in a test, because it sets the group that
// Child then adds to. The later fixtures settle two separate trees and then change one thing,
// using GroupsLaidOut to check that the work stays within the tree that changed. World y grows
// downwards, so a later child in a column has a larger y.
class LayoutGroupTest : public UiFixture {
  protected:
    // A group panel with its top-left corner at (100, 100).
    template <typename Group>
    Group* MakeGroup(Vec2 size) {
        GameObject* canvas = CanvasObject("Canvas");
        // Panel takes a centre, so half the size is added: a 300 x 10 group is centred at (250,
        // 105).
        group = Panel(canvas, "Group", {100 + size.x / 2, 100 + size.y / 2}, size)->gameObject();
        return group->AddComponent<Group>();
    }
    // The position given here does not matter for a child that takes a slot, as the group places
    // it.
    RectTransform* Child(const std::string& name, Vec2 size) {
        return Panel(group, name, {0, 0}, size)->rectTransform();
    }
    static void ExpectRect(const RectTransform* rt, Rect expected) {
        Rect r = rt->WorldBounds();
        EXPECT_NEAR(r.x, expected.x, 1e-3f) << rt->gameObject()->name();
        EXPECT_NEAR(r.y, expected.y, 1e-3f) << rt->gameObject()->name();
        EXPECT_NEAR(r.w, expected.w, 1e-3f) << rt->gameObject()->name();
        EXPECT_NEAR(r.h, expected.h, 1e-3f) << rt->gameObject()->name();
    }

    GameObject* group = nullptr;
};

TEST_F(LayoutGroupTest, ColumnWithPaddingSpacingAndFittedHeight) {
    auto* layout = MakeGroup<VerticalLayoutGroup>({300, 10});
    // The order is left, right, top, bottom: the width left for children is 300 - 10 - 10 = 280,
    // and the first one starts at y 100 + 20 = 120.
    layout->padding = {10, 10, 20, 5};
    layout->spacing = 8;
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->verticalFit = FitMode::PreferredSize;
    RectTransform* a = Child("A", {50, 50});
    RectTransform* b = Child("B", {50, 70});
    RectTransform* c = Child("C", {50, 30});
    UiSystem::Instance().UpdateLayout();

    ExpectRect(a, {110, 120, 280, 50});
    // 120 + 50 + 8 = 178, and the next child follows at 178 + 70 + 8 = 256.
    ExpectRect(b, {110, 178, 280, 70});
    ExpectRect(c, {110, 256, 280, 30});
    // The group began 10 high and is fitted to 191, while its top edge stays at y 100.
    EXPECT_NEAR(group->GetComponent<RectTransform>()->size().y, 20 + 50 + 8 + 70 + 8 + 30 + 5,
                1e-3f);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoSlot) {
    auto* layout = MakeGroup<VerticalLayoutGroup>({300, 500});
    layout->childForceExpandHeight = false;
    RectTransform* a = Child("A", {300, 50});
    Child("Hidden", {300, 50})->gameObject()->SetActive(false);
    Child("Free", {300, 50})->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* b = Child("B", {300, 50});
    UiSystem::Instance().UpdateLayout();
    ExpectRect(a, {100, 100, 300, 50});
    // B follows A directly at 100 + 50; a slot kept for either of the other two would push it down
    // to 200.
    ExpectRect(b, {100, 150, 300, 50});
}

TEST_F(LayoutGroupTest, RowCentredWithoutExpansion) {
    auto* layout = MakeGroup<HorizontalLayoutGroup>({400, 100});
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = 10;
    layout->childForceExpandWidth = false;
    RectTransform* a = Child("A", {50, 40});
    RectTransform* b = Child("B", {50, 40});
    UiSystem::Instance().UpdateLayout();
    // The content is 50 + 10 + 50 = 110 wide, so half of the spare 290 puts A 145 in, and B at 145
    // + 50 + 10 = 205. Vertically, (100 - 40) / 2 = 30.
    ExpectRect(a, {100 + 145, 130, 50, 40});
    ExpectRect(b, {100 + 205, 130, 50, 40});
}

TEST_F(LayoutGroupTest, ControlledRowSharesTheSpareRoomByFlexibility) {
    auto* layout = MakeGroup<HorizontalLayoutGroup>({300, 60});
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    RectTransform* a = Child("A", {50, 10});
    RectTransform* b = Child("B", {50, 10});
    b->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    UiSystem::Instance().UpdateLayout();
    ExpectRect(a, {100, 100, 50, 60});
    // Both start from their panel width of 50, and the spare 200 goes to the one child with a
    // flexible width: 50 + 200 = 250. The controlled height stretches both from 10 to 60.
    ExpectRect(b, {150, 100, 250, 60});
}

TEST_F(LayoutGroupTest, ForcedExpansionSpreadsChildrenThatKeepTheirSize) {
    // The group's defaults are under test here: width is not controlled but expansion is forced,
    // so the spare 150 widens the slots and not the children.
    MakeGroup<HorizontalLayoutGroup>({300, 50});
    std::vector<RectTransform*> children = {Child("A", {50, 50}), Child("B", {50, 50}),
                                            Child("C", {50, 50})};
    UiSystem::Instance().UpdateLayout();
    // Each child sits at the start of a 100-wide slot.
    for (size_t i = 0; i < children.size(); ++i) {
        ExpectRect(children[i], {100 + 100.0f * static_cast<float>(i), 100, 50, 50});
    }
}

TEST_F(LayoutGroupTest, NestedGroupReportsItsContentToItsParent) {
    auto* outer = MakeGroup<VerticalLayoutGroup>({300, 10});
    outer->childForceExpandHeight = false;
    outer->verticalFit = FitMode::PreferredSize;
    RectTransform* row = Child("Row", {300, 10});
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->padding = {0, 0, 5, 5};
    inner->verticalFit = FitMode::PreferredSize;
    Panel(row->gameObject(), "Tall", {0, 0}, {40, 90});
    RectTransform* below = Child("Below", {300, 20});
    UiSystem::Instance().UpdateLayout();
    // The row's height comes from its own content, 5 + 90 + 5 = 100, in place of the 10 it was
    // made with. One UpdateLayout must carry this up to the column, which places the next child at
    // 200 and fits itself to 100 + 20.
    ExpectRect(row, {100, 100, 300, 100});
    ExpectRect(below, {100, 200, 300, 20});
    EXPECT_NEAR(group->GetComponent<RectTransform>()->size().y, 120, 1e-3f);
}

// Two columns side by side; the left one holds a row with a group of its own.
class SettledLayoutTest : public LayoutGroupTest {
  public:
    // Public, like the fields below, because the change functions in the table reach the fixture
    // from outside the class.
    void SetUp() override {
        LayoutGroupTest::SetUp();
        auto* left = MakeGroup<VerticalLayoutGroup>({200, 400});
        left->childForceExpandHeight = false;
        row = Child("Row", {200, 10});
        auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        inner->verticalFit = FitMode::PreferredSize;
        tall = Panel(row->gameObject(), "Tall", {0, 0}, {40, 90})->rectTransform();
        below = Child("Below", {200, 20});
        // The next MakeGroup replaces group, so the left column's children have to be added before
        // it. Both columns get their corner at (100, 100), each on its own canvas.
        leftColumn = group;
        auto* right = MakeGroup<VerticalLayoutGroup>({200, 400});
        right->childForceExpandHeight = false;
        first = Child("First", {200, 30});
        second = Child("Second", {200, 30});
        // Repeated passes let the first layout's own changes settle, so that the last one finds
        // nothing to do.
        for (int pass = 0; pass < 3; ++pass)
            UiSystem::Instance().UpdateLayout();
    }

    GameObject* leftColumn = nullptr;
    RectTransform* row = nullptr;
    RectTransform* tall = nullptr;
    RectTransform* below = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
};

TEST_F(SettledLayoutTest, NothingChangedLaysOutNothing) {
    // No UpdateLayout is called here: the count is that of the last pass in SetUp.
    EXPECT_EQ(UiSystem::Instance().GroupsLaidOut(), 0);
    ExpectRect(below, {100, 190, 200, 20});
    ExpectRect(second, {100, 130, 200, 30});
}

TEST_F(SettledLayoutTest, AChangeDeepInATreeLaysOutThatTreeOnly) {
    tall->sizeDelta.y = 150;
    UiSystem::Instance().UpdateLayout();
    // The count covers the latest pass alone. Tall growing from 90 to 150 makes the row fit itself
    // again, which moves the child below it from 190 to 250.
    EXPECT_EQ(UiSystem::Instance().GroupsLaidOut(), 2) << "the left column and its row";
    ExpectRect(row, {100, 100, 200, 150});
    ExpectRect(below, {100, 250, 200, 20});
    ExpectRect(second, {100, 130, 200, 30});
}

// One row of the table: a change made to the settled columns, and where the right column's second
// child must then be.
struct LayoutChange {
    const char* what;
    std::function<void(SettledLayoutTest&)> make;
    Rect secondAfter;
};

class LayoutChangeTable : public SettledLayoutTest,
                          public testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutChangeTable, WhatAGroupReadsMakesItLayOutAgain) {
    GetParam().make(*this);
    UiSystem::Instance().UpdateLayout();
    // Each change touches the right column alone, so the left column and its nested row must not
    // be counted.
    EXPECT_EQ(UiSystem::Instance().GroupsLaidOut(), 1);
    ExpectRect(second, GetParam().secondAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTable,
    testing::Values(
        LayoutChange{"a child moved by hand",
                     [](SettledLayoutTest& t) {
                         // The group takes the child back to its slot at 100 + 30 = 130, so the
                         // offset set by hand does not last.
                         t.second->SetAnchoredPosition({5, 5});
                     },
                     {100, 130, 200, 30}},
        LayoutChange{"a child hidden",
                     [](SettledLayoutTest& t) { t.first->gameObject()->SetActive(false); },
                     {100, 100, 200, 30}},
        LayoutChange{"a child left out of the layout",
                     [](SettledLayoutTest& t) {
                         t.first->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
                     },
                     {100, 100, 200, 30}},
        LayoutChange{
            "the spacing",
            [](SettledLayoutTest& t) {
                // 100 + 30 + 10 = 140: the spacing goes between the two children, not before the
                // first.
                t.second->gameObject()->parent()->GetComponent<VerticalLayoutGroup>()->spacing = 10;
            },
            {100, 140, 200, 30}}),
    [](const auto& info) { return test_support::RowName(info.param.what); });

}  // namespace
}  // namespace engine::test
