// The pointing hand: it pulses to 1.2 and back every second, and stops when told.
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/tutorials/TutorialClickPointer.h"

#include <gtest/gtest.h>

namespace tutorial_test {
namespace {

// Steps the engine by hand in frames of 0.05 s and reads the hand's scale or visibility after each
// span. The component sits on the canvas and the hand is a panel beneath it, so hiding the hand
// leaves the component's own object active to show it again. Scale() reads x alone. Engine::Reset
// on both sides of a test keeps objects from leaking into the next one.
class TutorialClickPointerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas", 0)->gameObject();
        pointer = canvas->AddComponent<TutorialClickPointer>();
        pointer->pointerImage = engine::UiFactory::CreatePanel(canvas, {.name = "Hand"});
    }
    void TearDown() override { engine::Engine::Reset(); }

    void Run(double seconds) {
        // The margin stops a rounded sum that lands just under the target from adding a frame:
        // Run(0.25) gives five frames, for t from 0 to 0.20.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            engine::Engine::Frame(0.05);
    }
    float Scale() const { return pointer->pointerImage->transform()->localScale().x; }

    TutorialClickPointer* pointer = nullptr;
};

struct PulseCase {
    double at;
    float scale;
};

class TutorialPulseTest : public TutorialClickPointerTest,
                          public testing::WithParamInterface<PulseCase> {};

TEST_P(TutorialPulseTest, GrowsForHalfASecondAndShrinksBack) {
    pointer->StartPointerAnimation();
    Run(GetParam().at);
    // Between 1.0 and 1.2 the scale moves about 0.02 a frame on average, so this tolerance is
    // about half a frame's change.
    EXPECT_NEAR(Scale(), GetParam().scale, 0.01f);
}

// The last row checks the repeat: 3.5 s is three whole pulses plus half of one, which is the peak
// again.
INSTANTIATE_TEST_SUITE_P(Times, TutorialPulseTest,
                         testing::Values(PulseCase{0.25, 1.1f}, PulseCase{0.5, 1.2f},
                                         PulseCase{0.75, 1.1f}, PulseCase{1.0, 1.0f},
                                         PulseCase{3.5, 1.2f}),
                         [](const auto& info) {
                             return test_support::RowName("At", info.param.at);
                         });

TEST_F(TutorialClickPointerTest, StoppingLeavesTheHandWhereItWas) {
    pointer->StartPointerAnimation();
    Run(0.25);
    pointer->StopPointerAnimation();
    // Read after the stop, so the ten frames that follow must leave this value alone.
    float stopped = Scale();
    Run(0.5);
    EXPECT_FLOAT_EQ(Scale(), stopped);
}

TEST_F(TutorialClickPointerTest, TheHandHidesWhileItsTargetIsHidden) {
    engine::GameObject* target = engine::UiFactory::CreateUiObject(
        pointer->gameObject(), "Target", engine::RectDef::At({0, 0}, {100, 100}, {40, 40}));
    pointer->PointAt(target, {});
    EXPECT_TRUE(pointer->pointerImage->gameObject()->activeSelf());
    target->SetActive(false);
    // The target's state is picked up on a frame, while PointAt above shows the hand with no frame
    // in between.
    Run(0.05);
    EXPECT_FALSE(pointer->pointerImage->gameObject()->activeSelf());
    target->SetActive(true);
    Run(0.05);
    EXPECT_TRUE(pointer->pointerImage->gameObject()->activeSelf());
    pointer->Hide();
    // The target is still active here, so this frame also proves that Hide outlasts the follow-up
    // of the target.
    Run(0.05);
    EXPECT_FALSE(pointer->pointerImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tutorial_test
