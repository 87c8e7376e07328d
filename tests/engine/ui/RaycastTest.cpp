// Which widget the pointer reaches: blockers, canvas groups, sort orders, override layers and
// masks, as a table over one small scene.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::test {
namespace {

// A button in the middle of a canvas at sort order 0, and a full-screen blocker that each case
// sets up in its own way.
struct RaycastScene {
    // Parent for the blockers that share a canvas with the target, so sibling order alone decides
    // between the two.
    GameObject* backCanvas = nullptr;
    Button* target = nullptr;
    // Its address is handed to the target's button, so the scene has to live until the click at
    // the end of the test.
    int clicks = 0;
};

// One row of the table. The arrange step runs once the target exists, so it can both change the
// target and add siblings that draw after it.
struct RaycastCase {
    const char* label;
    std::function<void(RaycastScene&)> arrange;
    const char* expectedHit;
};

class RaycastTable : public UiFixture, public testing::WithParamInterface<RaycastCase> {};

// The new child goes last among its siblings and therefore covers a target made earlier, unless
// the case moves it. Returns the Image so that a case can adjust it in place.
Image* BlockerIn(GameObject* canvas) {
    return UiFixture::FullScreen(canvas, "Blocker");
}

// A canvas of its own takes sibling order out of the question and leaves sort order to decide: 3
// is in front of the back canvas at 0, while -1 is behind it although created later.
Image* BlockerOnCanvas(int sortOrder) {
    return BlockerIn(UiFactory::CreateCanvas("Front", sortOrder)->gameObject());
}

// Gives the target a drawing layer of its own, as the tutorial's highlight does.
Canvas* Raise(Button* target, int sortOrder, bool overrideSorting) {
    // The order counts only together with the override flag. With the blocker at 3, order 5 with
    // the flag puts the target in front; 5 without it leaves the target at its canvas's 0.
    auto* canvas = target->gameObject()->AddComponent<Canvas>();
    canvas->overrideSorting = overrideSorting;
    canvas->sortOrder = sortOrder;
    return canvas;
}

// Asks the same question in two ways, by a direct raycast and by a real click, so the hit test and
// the event routing have to agree.
TEST_P(RaycastTable, PointerReachesTheTopMostTarget) {
    RaycastScene scene;
    scene.backCanvas = CanvasObject("Back", 0);
    scene.target = CountingButton(scene.backCanvas, "Target", SCREEN_CENTRE, &scene.clicks);
    // Has to follow the creation of the target: cases use scene.target, and a blocker added
    // earlier would draw behind it.
    GetParam().arrange(scene);

    RaycastHit hit = UiSystem::Instance().Raycast(SCREEN_CENTRE);
    // The hit is tested first because a miss has no object whose name could be read.
    std::string name = hit ? hit.object->name() : "";
    EXPECT_EQ(name, GetParam().expectedHit);

    driver->ClickAt(SCREEN_CENTRE);
    EXPECT_EQ(scene.clicks, name == "Target" ? 1 : 0) << "only a click that reaches it counts";
}

// The labels become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Blocking, RaycastTable,
    testing::Values(
        RaycastCase{"nothing_in_front", [](RaycastScene&) {}, "Target"},
        RaycastCase{"blocker_drawn_after", [](RaycastScene& s) { BlockerIn(s.backCanvas); },
                    "Blocker"},
        RaycastCase{
            "blocker_drawn_before",
            [](RaycastScene& s) { BlockerIn(s.backCanvas)->gameObject()->SetSiblingIndex(0); },
            "Target"},
        RaycastCase{"transparent_blocker_still_blocks",
                    [](RaycastScene& s) { BlockerIn(s.backCanvas)->color.a = 0; }, "Blocker"},
        RaycastCase{"blocker_not_a_raycast_target",
                    [](RaycastScene& s) { BlockerIn(s.backCanvas)->raycastTarget = false; },
                    "Target"},
        RaycastCase{
            "blocker_inactive",
            [](RaycastScene& s) { BlockerIn(s.backCanvas)->gameObject()->SetActive(false); },
            "Target"},
        RaycastCase{
            "group_lets_rays_through",
            [](RaycastScene& s) {
                // The group sits on the blocker itself and overrides its raycastTarget, which is
                // still on.
                BlockerIn(s.backCanvas)->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts =
                    false;
            },
            "Target"},
        RaycastCase{"faded_group_still_blocks",
                    [](RaycastScene& s) {
                        // Alpha changes how the blocker is drawn, not whether the ray stops at it,
                        // just as with the colour's alpha above.
                        BlockerIn(s.backCanvas)->gameObject()->AddComponent<CanvasGroup>()->alpha =
                            0;
                    },
                    "Blocker"},
        RaycastCase{"group_on_target_lets_rays_through",
                    [](RaycastScene& s) {
                        s.target->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    },
                    ""},
        RaycastCase{"canvas_above", [](RaycastScene&) { BlockerOnCanvas(3); }, "Blocker"},
        RaycastCase{"canvas_below_though_later", [](RaycastScene&) { BlockerOnCanvas(-1); },
                    "Target"},
        RaycastCase{
            "canvas_above_disabled",
            [](RaycastScene&) {
                // FullScreen returns the child, so the Canvas is fetched from its parent. The
                // objects stay active; switching off the Canvas component is enough to take its
                // widgets out of the raycast.
                BlockerOnCanvas(3)->gameObject()->parent()->GetComponent<Canvas>()->SetEnabled(
                    false);
            },
            "Target"},
        RaycastCase{"raised_above_the_blocker",
                    [](RaycastScene& s) {
                        BlockerOnCanvas(3);
                        // 5 beats the blocker's 3, although the target's parent canvas stays at 0.
                        Raise(s.target, 5, true);
                    },
                    "Target"},
        RaycastCase{"raised_but_not_overriding",
                    [](RaycastScene& s) {
                        BlockerOnCanvas(3);
                        Raise(s.target, 5, false);
                    },
                    "Blocker"},
        RaycastCase{"raised_below_the_blocker",
                    [](RaycastScene& s) {
                        BlockerOnCanvas(3);
                        // 2 lifts the target above its own canvas at 0 but not above the blocker
                        // at 3.
                        Raise(s.target, 2, true);
                    },
                    "Blocker"},
        RaycastCase{
            "masked_out",
            [](RaycastScene& s) {
                // A 100 x 100 window near the top left corner, far from the screen's centre where
                // the ray is cast, so the mask cuts the target off at that point.
                Image* window = UiFixture::Panel(s.backCanvas, "Window", {50, 50}, {100, 100});
                window->raycastTarget = false;
                window->gameObject()->AddComponent<RectMask>();
                s.target->gameObject()->SetParent(window->gameObject());
            },
            ""}),
    [](const testing::TestParamInfo<RaycastCase>& info) { return std::string(info.param.label); });

// Being interactable decides whether a button reacts, not whether it is hit. A disabled button
// therefore swallows the press and the one below it gets nothing.
TEST_F(UiFixture, NonInteractableButtonTakesNoClickButStillCoversWhatIsBelow) {
    GameObject* canvas = CanvasObject("Canvas");
    int below = 0, above = 0;
    CountingButton(canvas, "Below", SCREEN_CENTRE, &below);
    Button* top = CountingButton(canvas, "Above", SCREEN_CENTRE, &above);

    top->SetInteractable(false);
    // The result tells whether the press reached the widget, not whether onClick ran, hence true
    // here with both counters at 0.
    EXPECT_TRUE(driver->Click("Canvas/Above")) << "the press lands on it";
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);

    top->SetInteractable(true);
    driver->Click("Canvas/Above");
    EXPECT_EQ(above, 1);

    // The button's own switch is still on from above, so this shows that the button needs both its
    // own flag and the group's.
    top->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    driver->Click("Canvas/Above");
    EXPECT_EQ(above, 1) << "a group that is not interactable switches its buttons off";
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace engine::test
