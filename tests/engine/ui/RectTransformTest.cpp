// A widget's rectangle from its anchors, pivot, position and size, and the squash of a card
// turning about X.
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/RowName.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Anchors and pivot are fractions, of the canvas and of the widget, with y growing downwards. The
// position runs from the anchor point to the pivot, and sizeDelta is added to the span between the
// anchors. The expected rectangle is given by its top left corner and size.
struct RectCase {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

class RectTransformTable : public UiFixture, public testing::WithParamInterface<RectCase> {};

// Starts from a bare GameObject instead of a factory widget, so the values of the row alone decide
// the rectangle.
TEST_P(RectTransformTable, RectInTheCanvas) {
    const RectCase& c = GetParam();
    GameObject* canvas = CanvasObject("Canvas");
    GameObject* widget = GameObject::Create("Widget", canvas);
    auto* rt = widget->AddComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->SetAnchoredPosition(c.position);
    Rect r = rt->WorldBounds();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3f);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3f);
}

// The canvas is 540 x 960. For "bottom_right" the pivot lies at (540 - 10, 960 - 20) = (530, 940),
// and the widget extends up and left from it to (430, 890). For "stretch_with_inset" the anchors
// span the whole canvas, so the size is 540 - 40 by 960 - 60 = 500 x 900, and the centred pivot
// splits the loss into margins of 20 and 30.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformTable,
    testing::Values(
        RectCase{"centre",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0, 0},
                 {100, 50},
                 {220, 455, 100, 50}},
        RectCase{"top_left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        RectCase{
            "bottom_right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890, 100, 50}},
        RectCase{"stretch_with_inset",
                 {0, 0},
                 {1, 1},
                 {0.5f, 0.5f},
                 {0, 0},
                 {-40, -60},
                 {20, 30, 500, 900}},
        RectCase{"top_bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10, 540, 80}},
        RectCase{"right_pivot",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {1, 0.5f},
                 {0, 0},
                 {100, 50},
                 {170, 455, 100, 50}},
        RectCase{"moved_down",
                 {0.5f, 0},
                 {0.5f, 0},
                 {0.5f, 0},
                 {30, 100},
                 {60, 60},
                 {270, 100, 60, 60}}),
    [](const testing::TestParamInfo<RectCase>& info) { return std::string(info.param.label); });

struct NamedPointCase {
    const char* label;
    // Points at one of RectDef's static makers, so a single test body can run them all with the
    // same offset and size.
    RectDef (*place)(Vec2 offset, Vec2 size);
    Rect expected;
};

class NamedPointTable : public UiFixture, public testing::WithParamInterface<NamedPointCase> {};

// The same offset of (10, 20) runs inward from whichever edges the point lies on.
TEST_P(NamedPointTable, OffsetsRunInwardFromTheEdges) {
    const NamedPointCase& c = GetParam();
    GameObject* widget =
        UiFactory::CreateUiObject(CanvasObject("Canvas"), "Widget", c.place({10, 20}, {100, 50}));
    Rect r = widget->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3f);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3f);
}

// On an axis where the point is central, the offset runs right or down from the middle:
// "TopCentre" gives x = 270 + 10 - 50 = 230, "Centre" gives y = 480 + 20 - 25 = 475. At a right or
// bottom edge it is subtracted along with the size: "RightMiddle" gives x = 540 - 10 - 100 = 430,
// "BottomCentre" gives y = 960 - 20 - 50 = 890.
INSTANTIATE_TEST_SUITE_P(
    RectDef, NamedPointTable,
    testing::Values(NamedPointCase{"TopLeft", &RectDef::TopLeft, {10, 20, 100, 50}},
                    NamedPointCase{"TopCentre", &RectDef::TopCentre, {230, 20, 100, 50}},
                    NamedPointCase{"Centre", &RectDef::Centre, {230, 475, 100, 50}},
                    NamedPointCase{"LeftMiddle", &RectDef::LeftMiddle, {10, 475, 100, 50}},
                    NamedPointCase{"RightMiddle", &RectDef::RightMiddle, {430, 475, 100, 50}},
                    NamedPointCase{"BottomCentre", &RectDef::BottomCentre, {230, 890, 100, 50}}),
    [](const testing::TestParamInfo<NamedPointCase>& info) {
        return std::string(info.param.label);
    });

// A parent's scale has to reach the child's offset as well as its size, measured from the parent's
// pivot and not from its corner.
TEST_F(UiFixture, ChildRectFollowsAScaledParentAboutItsPivot) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* parent = Panel(canvas, "Parent", SCREEN_CENTRE, {200, 100});
    parent->rectTransform()->pivot = {0.5f, 0.5f};
    // The anchored position places the pivot, so it is set again once the pivot is the centre. The
    // sums are the unscaled left and top edges plus half the size, which is (270, 480), the
    // screen's centre.
    parent->rectTransform()->SetAnchoredPosition({170 + 100, 430 + 50});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = UiFactory::CreateUiObject(parent->gameObject(), "Child",
                                                  RectDef::Stretch(Padding::All(10)));
    Rect r = child->GetComponent<RectTransform>()->WorldBounds();
    // The parent spans 400 x 200 about the screen's centre; the inset doubles with it.
    EXPECT_NEAR(r.x, 70 + 20, 1e-3f);
    EXPECT_NEAR(r.y, 380 + 20, 1e-3f);
    // The inset leaves 200 - 20 = 180 by 100 - 20 = 80 in the parent's own units, and the scale of
    // 2 makes that 360 x 160.
    EXPECT_NEAR(r.w, 360, 1e-3f);
    EXPECT_NEAR(r.h, 160, 1e-3f);
}

// Setting goes from screen units into the scaled parent's space and reading comes back. With a
// scale of 0.5, one unit on screen is two in the parent, so leaving the scale out of either
// direction would miss the point.
TEST_F(UiFixture, UiPositionRoundTripsThroughAScaledParent) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* parent = Panel(canvas, "Parent", {100, 200}, {100, 100});
    parent->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Image* child = Panel(parent->gameObject(), "Child", {10, 10}, {20, 20});
    child->rectTransform()->SetUiPosition({321, 654});
    Vec2 at = child->rectTransform()->UiPosition();
    EXPECT_NEAR(at.x, 321, 1e-3f);
    EXPECT_NEAR(at.y, 654, 1e-3f);
}

// Angles are in degrees about x, y and z; width and height are the upright box expected around the
// turned card of 200 x 100.
struct TurnCase {
    Vec3 euler;
    float width, height;
};

class TurnTable : public UiFixture, public testing::WithParamInterface<TurnCase> {};

// A card flipped about X looks squashed vertically by cos(angle), about Y horizontally.
TEST_P(TurnTable, RotationOutOfThePlaneSquashes) {
    const TurnCase& c = GetParam();
    GameObject* canvas = CanvasObject("Canvas");
    Image* card = Panel(canvas, "Card", SCREEN_CENTRE, {200, 100});
    card->rectTransform()->pivot = {0.5f, 0.5f};
    // Repeated after the pivot change so that the centre of the card is on the point. A turn about
    // the centre leaves it there, which the last two checks rely on.
    card->rectTransform()->SetUiPosition(SCREEN_CENTRE);
    card->transform()->SetLocalEulerAngles(c.euler);
    Rect r = card->rectTransform()->WorldBounds();
    EXPECT_NEAR(r.w, c.width, 1e-2f);
    EXPECT_NEAR(r.h, c.height, 1e-2f);
    EXPECT_NEAR(r.Center().x, SCREEN_CENTRE.x, 1e-2f) << "turns about its pivot";
    EXPECT_NEAR(r.Center().y, SCREEN_CENTRE.y, 1e-2f);
}

// A turn by 60 halves the side across the axis, as cos(60) = 0.5, and -60 gives the same box
// because cosine is even. A turn of 90 about z stays in the plane and swaps the sides. The angles
// make up the test names, so no two rows may have the same three.
INSTANTIATE_TEST_SUITE_P(
    Flip, TurnTable,
    testing::Values(TurnCase{{0, 0, 0}, 200, 100}, TurnCase{{60, 0, 0}, 200, 50},
                    TurnCase{{90, 0, 0}, 200, 0}, TurnCase{{-60, 0, 0}, 200, 50},
                    TurnCase{{0, 60, 0}, 100, 100}, TurnCase{{0, 0, 90}, 100, 200}),
    [](const auto& info) {
        return test_support::RowName(info.param.euler.x, info.param.euler.y, info.param.euler.z);
    });

// A flip starts from a card turned edge on, so the card must be unreachable there and become
// reachable again when the tween ends.
TEST_F(UiFixture, EdgeOnCardCatchesNoPointerAndFlipsInWithATween) {
    GameObject* canvas = CanvasObject("Canvas");
    Image* card = Panel(canvas, "Card", SCREEN_CENTRE, {200, 100});
    // At 90 degrees the card's height is 100 * cos(90) = 0, which leaves the ray no area to hit.
    card->transform()->SetLocalEulerAngles({90, 0, 0});
    EXPECT_FALSE(UiSystem::Instance().Raycast(SCREEN_CENTRE));

    Engine::Tweens().RotateX(card->transform(), 0, 0.5f);
    // Half of the tween's 0.5 seconds. The checks below ask just for a height strictly between 0
    // and 100, so they hold without assuming a particular easing curve.
    driver->RunSeconds(0.25);
    float half = card->rectTransform()->WorldBounds().h;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 100);
    // Brings the total to 0.55 seconds, past the tween's end, so the card is flat and at its full
    // height.
    driver->RunSeconds(0.3);
    EXPECT_NEAR(card->rectTransform()->WorldBounds().h, 100, 1e-2f);
    EXPECT_EQ(UiSystem::Instance().Raycast(SCREEN_CENTRE).object.Get(), card->gameObject());
}

}  // namespace
}  // namespace engine::test
