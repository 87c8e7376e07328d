// The UI system's pointer bookkeeping: the frame a press is seen in, lost releases, and the
// raw event stream.
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

// Records, each Update, whether the UI saw a new press this frame.
class PressProbe : public Component {
  public:
    // Feeds pointer events straight into the UI system between stepped frames to check when a
    // press is seen, what a lost release does and what raw listeners receive. The probe samples
    // the flag once per Update, so its list has one entry for each stepped frame, in order. An
    // event's place between the steps therefore decides which entry it can affect.
    void Update() override { frames.push_back(UiSystem::Instance().PointerDownThisFrame()); }
    std::vector<bool> frames;
};

TEST_F(UiFixture, NewPressIsSeenInTheNextFrameOnly) {
    auto* probe = GameObject::Create("Probe")->AddComponent<PressProbe>();
    driver->Step();
    UiSystem::Instance().Dispatch(PointerEvent::Down({10, 10}));
    driver->Step(2);
    UiSystem::Instance().Dispatch(PointerEvent::Up({10, 10}));
    driver->Step();
    // The entries are the frame before the press, the frame after it, a frame with the pointer
    // still held, and the frame after the release. Holding does not count as a new press.
    EXPECT_EQ(probe->frames, (std::vector<bool>{false, true, false, false}));
}

TEST_F(UiFixture, PressWhoseReleaseWasLostIsCancelledNotClicked) {
    GameObject* canvas = CanvasObject("Canvas");
    int first = 0, second = 0;
    Button* a = CountingButton(canvas, "A", {135, 480}, &first, {200, 100});
    CountingButton(canvas, "B", {405, 480}, &second, {200, 100});
    UiSystem::Instance().Dispatch(PointerEvent::Down({135, 480}));
    driver->Step();
    UiSystem::Instance().Dispatch(PointerEvent::Down({405, 480}));
    // Checked before another frame runs: the second Down itself drops the press on the first
    // button.
    EXPECT_FALSE(a->IsPressed());
    UiSystem::Instance().Dispatch(PointerEvent::Up({405, 480}));
    driver->Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UiFixture, RawEventsReachListenersWhateverTheyHit) {
    std::vector<PointerEventType> seen;
    UiSystem::Instance().pointerEvents.Add(
        &seen, [&seen](const PointerEvent& e) { seen.push_back(e.type); });
    FullScreen(CanvasObject("Canvas"), "Blocker");
    driver->Drag({10, 10}, {100, 100}, 2);
    driver->Scroll({50, 50}, {0, 1});
    // The listener holds a reference to a local vector, so it must be removed before the test
    // returns.
    UiSystem::Instance().pointerEvents.Remove(&seen);
    // The drag of two steps gives Down, two Moves and Up. The scroll first moves the pointer to
    // its position, which adds a Move before the Wheel.
    EXPECT_EQ(seen, (std::vector<PointerEventType>{
                        PointerEventType::Down, PointerEventType::Move, PointerEventType::Move,
                        PointerEventType::Up, PointerEventType::Move, PointerEventType::Wheel}));
}

}  // namespace
}  // namespace engine::test
