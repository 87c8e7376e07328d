// The windowless platform: a clock that moves exactly one step per frame, injected events and
// recorded device settings.
#include "engine/platform/QuitSignal.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

// The time is read after the poll because polling is what advances the clock, so the first entry
// is one step and not zero.
std::vector<double> RunFrames(HeadlessPlatform& platform, int frames) {
    std::vector<double> times;
    std::vector<InputEvent> events;
    for (int i = 0; i < frames; ++i) {
        platform.PollEvents(events);
        times.push_back(platform.RealTimeSeconds());
    }
    return times;
}

TEST(HeadlessPlatform, EachFrameAdvancesExactlyOneStep) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.RealTimeSeconds(), 0.0);
    std::vector<double> times = RunFrames(platform, 36000);
    // Entry i is (i + 1) / 60, so entry 59 is exactly one second and the last is 600. Over this
    // many frames the rounding errors of a running sum could show.
    for (int i : {0, 1, 59, 35999}) {
        EXPECT_DOUBLE_EQ(times[i], (i + 1) / 60.0) << i;
    }
    EXPECT_DOUBLE_EQ(times.back(), 600.0);
    EXPECT_EQ(platform.FrameCount(), 36000);
    EXPECT_DOUBLE_EQ(platform.FrameDeltaHint(), 1.0 / 60.0);
}

TEST(HeadlessPlatform, TwoRunsSeeTheSameTimes) {
    HeadlessPlatform a;
    HeadlessPlatform b;
    // Compared exactly, without a tolerance: two runs must agree to the last bit.
    EXPECT_EQ(RunFrames(a, 500), RunFrames(b, 500));
}

// Two frames of 0.5 give 1; the zero step and the negative jump are ignored, so adding 10 gives
// 11, and four frames of 0.25 give 12. A new step must not rescale the time already passed, so
// frames times the current step would be wrong here.
TEST(HeadlessPlatform, StepChangesAndJumpsAddUp) {
    HeadlessPlatform platform(0.5);
    RunFrames(platform, 2);
    platform.SetFrameStep(0.25);
    platform.SetFrameStep(0);
    platform.AdvanceTime(10);
    platform.AdvanceTime(-3);
    EXPECT_DOUBLE_EQ(platform.RealTimeSeconds(), 11.0);
    RunFrames(platform, 4);
    EXPECT_DOUBLE_EQ(platform.RealTimeSeconds(), 12.0);
    EXPECT_DOUBLE_EQ(platform.FrameDeltaHint(), 0.25);
}

TEST(HeadlessPlatform, InjectedEventsArriveOnceInOrderOnTheNextFrame) {
    HeadlessPlatform platform;
    platform.Inject(InputEvent::PointerDown({10, 20}));
    platform.Inject(InputEvent::PointerUp({11, 21}));
    platform.Inject(InputEvent::KeyDown(Key::R));
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    EXPECT_THAT(events, ElementsAre(InputEvent::PointerDown({10, 20}),
                                    InputEvent::PointerUp({11, 21}), InputEvent::KeyDown(Key::R)));
    // Emptied by hand so that whatever the second poll delivers can't be confused with the first
    // three events.
    events.clear();
    platform.PollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(HeadlessPlatform, RequestQuitDeliversAQuitEvent) {
    HeadlessPlatform platform;
    platform.Inject(InputEvent::Of(InputEventType::Pause));
    // The quit joins the events already waiting and arrives after the pause, not ahead of it.
    platform.RequestQuit();
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    EXPECT_THAT(events, ElementsAre(InputEvent::Of(InputEventType::Pause),
                                    InputEvent::Of(InputEventType::Quit)));
}

// A run with no window hears a termination signal as a quit, once.
class QuitSignalTest : public testing::TestWithParam<int> {
  protected:
    // Installed before each test because TearDown takes the handlers away again. Signal handlers
    // belong to the whole process, so leaving them in place would change how later tests react to
    // an interrupt.
    void SetUp() override { QuitSignal::Install(); }
    void TearDown() override {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
};

TEST_P(QuitSignalTest, ArrivesAsOneQuitEventOnTheNextFrame) {
    HeadlessPlatform platform;
    // raise returns only once the handler has run, so the signal is already noted when the poll
    // begins. With the default action in place it would end the test program instead.
    std::raise(GetParam());
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    EXPECT_THAT(events, ElementsAre(InputEvent::Of(InputEventType::Quit)));
    events.clear();
    platform.PollEvents(events);
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, testing::Values(SIGTERM, SIGINT));

// Setters are checked by reading the value back, and calls with no visible effect, such as
// swapping buffers or opening an address, by the count or list they leave.
TEST(HeadlessPlatform, AnswersEveryCallNeutrallyAndRecordsSettings) {
    HeadlessPlatform platform;
    EXPECT_TRUE(platform.IsHeadless());
    EXPECT_EQ(platform.WindowSize(), (PixelSize{540, 960}));
    EXPECT_EQ(platform.DrawableSize(), (PixelSize{540, 960}));
    EXPECT_EQ(platform.GetLetterbox().Viewport(), (PixelRect{0, 0, 540, 960}));
    platform.SwapBuffers();
    platform.SwapBuffers();
    EXPECT_EQ(platform.SwapCount(), 2);
    platform.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(platform.Orientation(), ScreenOrientation::Portrait);
    platform.SetNeverSleep(true);
    EXPECT_TRUE(platform.NeverSleep());
    platform.OpenUrl("https://example.invalid/games");
    EXPECT_THAT(platform.OpenedUrls(), ElementsAre("https://example.invalid/games"));
    platform.SetDrawableSize({1080, 2400});
    // The letterbox follows the new size: the scale is the smaller of 1080 / 540 = 2 and 2400 /
    // 960 = 2.5, so the picture is 1920 high and leaves (2400 - 1920) / 2 = 240 above it.
    EXPECT_EQ(platform.GetLetterbox().Viewport(), (PixelRect{0, 240, 1080, 1920}));
}

}  // namespace
}  // namespace engine
