// The scale routine's timings: a press pulse peaks halfway and comes back, a close hides the
// object once its shrink is over, and a reopen is not undone by the close before it.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Transform.h"
#include "game/ui/UIAnimationManager.h"

namespace shell_test {
namespace {

// Drives the scale routine on a plain object and samples its size and active flag at chosen
// moments. Each call gives the duration, the kind of animation, the first and second scale,
// whether to hide at the end, whether to show at the start, and the delay. The Run steps add up
// from the call, so changing one step moves every later check in that test.
class UIAnimationManagerTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        manager = engine::GameObject::Create("Managers")->AddComponent<UIAnimationManager>();
        target = engine::GameObject::Create("Target");
    }
    float Scale() const { return target->transform()->localScale().x; }

    UIAnimationManager* manager = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(UIAnimationManagerTest, ButtonSingleClickPeaksHalfwayAndIsBackAtTheEnd) {
    // 0.3 s in all, so the peak of 1.25 is due at 0.15 s. The checks fall at 0.08 (growing), 0.15
    // (peak), 0.23 (shrinking) and 0.32 s (over).
    manager->AnimationScalePreProcessor(
        target->transform(), 0.3f, TextAnimationType::ButtonSingleClick, 1, 1.25f, false, false, 0);
    Run(0.08);
    EXPECT_GT(Scale(), 1.05f);
    EXPECT_LT(Scale(), 1.2f);
    Run(0.07);
    EXPECT_NEAR(Scale(), 1.25f, 0.02f) << "the peak is at half the time";
    Run(0.08);
    EXPECT_LT(Scale(), 1.2f);
    Run(0.09);
    // Compared as equal, not near: the routine must finish on the start size itself, or repeated
    // presses could leave a button slightly off.
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "back at the start size after the whole time";
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(UIAnimationManagerTest, ScaleDownHidesTheObjectOnceItsShrinkIsOver) {
    // A delay of 0.2 s and a shrink of 0.1 s: still untouched at 0.19 s, halfway at 0.25 s, and
    // hidden by 0.32 s.
    manager->AnimationScalePreProcessor(target->transform(), 0.1f, TextAnimationType::ScaleDown, 1,
                                        0.25f, true, false, 0.2f);
    Run(0.19);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "nothing moves before the delay";
    Run(0.06);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_LT(Scale(), 1.0f);
    Run(0.07);
    EXPECT_FALSE(target->activeSelf()) << "hidden inTime after the shrink began";
    // The small size stays after the hiding; the close does not restore the scale.
    EXPECT_NEAR(Scale(), 0.25f, 0.001f);
}

TEST_F(UIAnimationManagerTest, ScaleUpShowsAfterTheDelay) {
    target->SetActive(false);
    // The object must stay hidden through the 0.1 s delay: checked at 0.05 s and again at 0.12 s.
    // The growth is due to end at 0.25 s, before the last check at 0.32 s.
    manager->AnimationScalePreProcessor(target->transform(), 0.15f, TextAnimationType::ScaleUp,
                                        0.8f, 1, false, true, 0.1f);
    Run(0.05);
    EXPECT_FALSE(target->activeSelf());
    Run(0.07);
    EXPECT_TRUE(target->activeSelf());
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIAnimationManagerTest, AReopenRightAfterACloseStaysOpen) {
    manager->AnimationScalePreProcessor(target->transform(), 0.1f, TextAnimationType::ScaleDown, 1,
                                        0.25f, true, false, 0);
    Run(0.03);
    // Comes 0.03 s into a close that would hide the object at 0.1 s, while the reopen itself runs
    // until 0.18 s.
    manager->AnimationScalePreProcessor(target->transform(), 0.15f, TextAnimationType::ScaleUp,
                                        0.8f, 1, false, true, 0);
    // Runs well past both end times, so a hide left over from the close would have happened by
    // now.
    Run(0.4);
    EXPECT_TRUE(target->activeSelf()) << "the earlier close must not hide the reopened object";
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The manager must also forget the transform once the reopen is over, with nothing left from
    // the replaced close.
    EXPECT_FALSE(manager->IsAnimating(target->transform()));
}

}  // namespace
}  // namespace shell_test
