// Swipes are named by the nearest of eight directions and need a minimum distance.
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/RowName.h"

#include "engine/ui/SwipeDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Checks swipes at two levels: whole gestures sent through the driver, and bare deltas passed to
// the static DirectionOf, which needs no engine at all. In the gesture tests a listener on onSwipe
// appends each name to `reported`, and the tests compare that whole list. The base SetUp has to
// run first, because it resets the engine and creates the driver, and the detector must belong to
// the engine that results.
class SwipeDetectorTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        detector = GameObject::Create("Swipes")->AddComponent<SwipeDetector>();
        detector->onSwipe.Add(this, [this](std::string id) { reported.push_back(std::move(id)); });
    }
    SwipeDetector* detector = nullptr;
    std::vector<std::string> reported;
};

class SwipeDirectionTable : public SwipeDetectorTest,
                            public testing::WithParamInterface<const char*> {};

// Comparing the whole list means a second report for the same gesture fails the test, just as a
// wrong name does.
TEST_P(SwipeDirectionTable, SwipeReportsItsDirection) {
    ASSERT_TRUE(driver->Swipe(GetParam()));
    EXPECT_EQ(reported, std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Eight, SwipeDirectionTable,
                         testing::Values("Up", "Down", "Left", "Right", "UpLeft", "UpRight",
                                         "DownLeft", "DownRight"),
                         [](const auto& info) { return test_support::RowName(info.param); });

struct AngleCase {
    Vec2 delta;
    const char* expected;
};

class SwipeAngleTable : public testing::TestWithParam<AngleCase> {};

// UI space runs y down, so a movement up the screen has a negative y.
TEST_P(SwipeAngleTable, NearestOfEightDirections) {
    EXPECT_EQ(SwipeDetector::DirectionOf(GetParam().delta), GetParam().expected);
}

// Eight sectors of 45 degrees change over 22.5 degrees from an axis, where the smaller component
// is about 0.41 of the larger. {100, -30} lies 16.7 degrees off the x axis and stays "Right",
// while {100, -50} lies 26.6 degrees off and becomes "UpRight".
INSTANTIATE_TEST_SUITE_P(
    Sectors, SwipeAngleTable,
    testing::Values(AngleCase{{100, -30}, "Right"}, AngleCase{{100, -50}, "UpRight"},
                    AngleCase{{30, -100}, "Up"}, AngleCase{{-50, -100}, "UpLeft"},
                    AngleCase{{-100, 30}, "Left"}, AngleCase{{-100, 60}, "DownLeft"},
                    AngleCase{{-20, 100}, "Down"}, AngleCase{{70, 60}, "DownRight"}),
    [](const auto& info) { return test_support::RowName(info.param.delta.x, info.param.delta.y); });

TEST_F(SwipeDetectorTest, ShortMovementIsNoSwipe) {
    driver->Swipe("Left", SCREEN_CENTRE, SwipeDetector::DEFAULT_MIN_DISTANCE - 5, 3);
    EXPECT_TRUE(reported.empty());
    // `reported` is not cleared in between, so the final list holds one "Left" only if the shorter
    // movement added nothing.
    driver->Swipe("Left", SCREEN_CENTRE, SwipeDetector::DEFAULT_MIN_DISTANCE + 5, 3);
    EXPECT_EQ(reported, std::vector<std::string>{"Left"});
}

TEST_F(SwipeDetectorTest, SwipeOverAButtonStillCountsAndDoesNotClick) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    // The button reaches 200 from its centre in each direction, so the 150-long swipe is released
    // while still over it. The missing click is therefore due to the movement, not to the pointer
    // leaving the button.
    CountingButton(canvas, "Shot", SCREEN_CENTRE, &clicks, {400, 400});
    driver->Swipe("UpRight", SCREEN_CENTRE, 150, 4);
    EXPECT_EQ(reported, std::vector<std::string>{"UpRight"});
    EXPECT_EQ(clicks, 0);
}

TEST_F(SwipeDetectorTest, DisabledOrDestroyedDetectorReportsNothing) {
    detector->SetEnabled(false);
    driver->Swipe("Up");
    // Enabled again before it is destroyed, so that the silence after the second swipe comes from
    // the destruction and not from the disabled flag.
    detector->SetEnabled(true);
    Destroy(detector->gameObject());
    driver->Step();
    driver->Swipe("Down");
    EXPECT_TRUE(reported.empty());
}

TEST_F(UiFixture, UnknownSwipeNameIsRefused) {
    EXPECT_FALSE(driver->Swipe("Sideways"));
}

}  // namespace
}  // namespace engine::test
