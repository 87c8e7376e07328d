// Sliders follow the pointer within their range; toggles flip and keep one on in a group.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

// The pointer's x sets the value: 300 units of track for a range of 60 makes 5 units per step of
// one.
constexpr Rect TRACK{120, 470, 300, 20};

class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = CanvasObject("Canvas");
        slider = UiFactory::CreateSlider(
            canvas, {.name = "Confidence",
                     .rect = RectDef::At({0, 0}, {TRACK.x, TRACK.y}, {TRACK.w, TRACK.h}),
                     .minValue = 0,
                     .maxValue = 60,
                     .value = 15});
        // Added after the slider is built with 15, so the starting value is not in the list and a
        // test sees just its own changes.
        slider->onValueChanged.AddListener(this, [this](float v) { changes.push_back(v); });
        driver->Step();
    }
    // A point at a fraction of the track's width, halfway up it: At(0.5f) is (270, 480).
    static Vec2 At(float fraction) { return {TRACK.x + TRACK.w * fraction, TRACK.Center().y}; }
    Rect Fill() const { return slider->fillRect->WorldBounds(); }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, FillShowsTheValue) {
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(Fill().w, TRACK.w * 0.25f);
    slider->SetValue(60);
    EXPECT_FLOAT_EQ(Fill().w, TRACK.w);
    // The limit brings 500 back to 60, which the slider already holds, so no second change is
    // reported and the list keeps its single 60.
    slider->SetValue(500);
    EXPECT_FLOAT_EQ(slider->value(), 60) << "clamped to the maximum";
    EXPECT_EQ(changes, std::vector<float>{60});
}

TEST_F(SliderTest, DragSetsTheValueFromThePointer) {
    // The value follows where the pointer ends, not how far it moved: 0.75 * 60 = 45.
    driver->Drag(At(0.1f), At(0.75f), 8);
    EXPECT_NEAR(slider->value(), 45, 1e-3f);
    // Ends 200 beyond the track. The slider keeps following a drag that has left it and holds at
    // its maximum.
    driver->Drag(At(0.5f), {TRACK.Right() + 200, TRACK.y}, 4);
    EXPECT_NEAR(slider->value(), 60, 1e-3f);
    EXPECT_FALSE(changes.empty());
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider->wholeNumbers = true;
    // 0.51 * 60 = 30.6, which rounds up to 31; cutting off the fraction would give 30.
    driver->ClickAt(At(0.51f));
    EXPECT_FLOAT_EQ(slider->value(), 31);
}

// A slider that is not interactable serves as a plain progress bar: a drag changes nothing and
// reports nothing.
TEST_F(SliderTest, DisplayBarIgnoresThePointer) {
    slider->SetInteractable(false);
    driver->Drag(At(0.1f), At(0.9f), 8);
    EXPECT_FLOAT_EQ(slider->value(), 15);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UiFixture, SliderHandleSitsAtTheValue) {
    GameObject* canvas = CanvasObject("Canvas");
    Slider* slider = UiFactory::CreateSlider(
        canvas, {.rect = RectDef::At({0, 0}, {TRACK.x, TRACK.y}, {TRACK.w, TRACK.h}),
                 .maxValue = 10,
                 .value = 7,
                 .handleSize = {20, 30}});
    // With a maximum of 10, the value 7 puts the handle's centre at 120 + 300 * 0.7 = 330, on the
    // middle line of the track although the handle is taller than it.
    Vec2 centre = slider->handleRect->WorldCenter();
    EXPECT_NEAR(centre.x, TRACK.x + TRACK.w * 0.7f, 1e-3f);
    EXPECT_NEAR(centre.y, TRACK.Center().y, 1e-3f);
    // At x = 180 the value becomes 2, and the handle has to move to the pressed point as well.
    driver->ClickAt({TRACK.x + TRACK.w * 0.2f, TRACK.Center().y});
    EXPECT_NEAR(slider->value(), 2, 1e-3f);
    EXPECT_NEAR(slider->handleRect->WorldCenter().x, TRACK.x + TRACK.w * 0.2f, 1e-3f);
}

TEST_F(UiFixture, ToggleFlipsAndGroupKeepsOneOn) {
    GameObject* canvas = CanvasObject("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<bool> firstChanges;
    Toggle* first =
        UiFactory::CreateToggle(canvas, {.name = "Low",
                                         .rect = RectDef::At({0, 0}, {100, 100}, {48, 48}),
                                         .isOn = true,
                                         .group = group});
    Toggle* second =
        UiFactory::CreateToggle(canvas, {.name = "High",
                                         .rect = RectDef::At({0, 0}, {200, 100}, {48, 48}),
                                         .isOn = false,
                                         .group = group});
    first->onValueChanged.AddListener(nullptr, [&](bool on) { firstChanges.push_back(on); });

    // While the group does not allow all of its toggles to be off, a click on the one that is on
    // changes nothing and reports nothing.
    driver->Click("Low");
    EXPECT_TRUE(first->isOn()) << "the one that is on stays on";
    driver->Click("High");
    EXPECT_TRUE(second->isOn());
    EXPECT_FALSE(first->isOn());
    EXPECT_FALSE(first->graphic->enabled()) << "the checkmark hides";
    // Holds one entry, from the click on "High" that switched this toggle off through the group;
    // the earlier click on "Low" added none.
    EXPECT_EQ(firstChanges, std::vector<bool>{false});

    // With this allowed, a second click on "High" switches it off without turning another on, and
    // the group is left with none.
    group->allowSwitchOff = true;
    driver->Click("High");
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine::test
