// The curtain: shut, it covers the whole screen; open, it is off the screen and takes no input.
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/TransitionPrototype.h"
#include "game/scenes/CurtainBuilder.h"

#include <gtest/gtest.h>

namespace {

// In world bounds y grows downwards: y is the upper edge and Bottom() the lower one, with 0 at the
// top of the screen and 960 at the foot.
engine::Rect Bounds(engine::Image* panel) {
    return panel->GetComponent<engine::RectTransform>()->WorldBounds();
}

// Steps whole frames of 1/60 s and drops a remainder, so 1.5 seconds are 90 frames.
void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        engine::Engine::Frame(1.0 / 60);
}

class TransitionPrototypeTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::UiSystem::Instance().Reset();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

// Built with true, the curtain covers the screen after the first frame. The 1.5 seconds leave room
// for the one-second wait and the slide that follows. The point tested is the middle of the
// screen.
TEST_F(TransitionPrototypeTest, OpensOneSecondAfterStartAndThenLetsInputThrough) {
    TransitionPrototype* curtain = CurtainBuilder::Build(true);
    engine::Engine::Frame(1.0 / 60);
    engine::Vec2 centre{270, 480};
    EXPECT_TRUE(engine::UiSystem::Instance().Raycast(centre)) << "shut, it catches every press";
    EXPECT_LE(Bounds(curtain->TopImage).y, 0.5f);
    EXPECT_GE(Bounds(curtain->BottomImage).Bottom(), 959.5f);
    RunSeconds(1.5f);
    EXPECT_LE(Bounds(curtain->TopImage).Bottom(), 0.5f);
    EXPECT_GE(Bounds(curtain->BottomImage).y, 959.5f);
    EXPECT_FALSE(engine::UiSystem::Instance().Raycast(centre)) << "open, it is out of the way";
}

// Built with false, the curtain starts open. The two runs are 6 and 9 frames, together 0.25 s,
// which is a little more than the fifth of a second the slide takes.
TEST_F(TransitionPrototypeTest, CloseSlidesBothPanelsTogetherInAFifthOfASecond) {
    TransitionPrototype* curtain = CurtainBuilder::Build(false);
    engine::Engine::Frame(1.0 / 60);
    curtain->Close();
    RunSeconds(0.1f);
    EXPECT_GT(Bounds(curtain->TopImage).y, -565) << "still on its way";
    RunSeconds(0.15f);
    engine::Rect top = Bounds(curtain->TopImage), bottom = Bounds(curtain->BottomImage);
    EXPECT_NEAR(top.y, 0, 0.5f);
    EXPECT_NEAR(bottom.Bottom(), 960, 0.5f);
    // Overlapping panels leave no gap in the middle through which the scene could show.
    EXPECT_GT(top.Bottom(), bottom.y) << "the panels overlap when shut";
}

}  // namespace
