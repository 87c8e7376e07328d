// Buttons: clicks, press feedback, disabled state, listeners, and widgets that go away mid-press.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Drives buttons with pointer events and checks the click count, the visual feedback and what was
// drawn. Events go to the shared UiSystem, or through the driver's Click, and each Step runs a
// frame so that the effect of an event can be seen. A press and its release are separate events,
// which lets the tests move the pointer, destroy the button or hide it in between.
TEST_F(UiFixture, ClickNeedsPressAndReleaseOverTheButton) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    CountingButton(canvas, "Ok", SCREEN_CENTRE, &clicks);

    EXPECT_TRUE(driver->Click("Ok"));
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released well away from it.
    UiSystem::Instance().Dispatch(PointerEvent::Down(SCREEN_CENTRE));
    driver->Step();
    UiSystem::Instance().Dispatch(PointerEvent::Up({20, 20}));
    driver->Step();
    // Still 1 from the first click, so the stray release added nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PressedButtonDarkensAndShrinksUntilReleased) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    Button* button = CountingButton(canvas, "Ok", SCREEN_CENTRE, &clicks);
    auto* image = button->GetComponent<Image>();

    UiSystem::Instance().Dispatch(PointerEvent::Down(SCREEN_CENTRE));
    driver->Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->stateTint, Selectable::PRESSED_TINT);
    // An assertion that ends the test, because the next line indexes the first draw and an empty
    // list would make that undefined.
    ASSERT_FALSE(driver->renderer().Draws().empty());
    // The button is 200 wide at rest. The scale is checked on what was drawn, so it must reach the
    // renderer and not just the button's state.
    EXPECT_NEAR(driver->renderer().Draws()[0].bounds.w, 200 * Selectable::PRESSED_SCALE, 1e-3f);

    UiSystem::Instance().Dispatch(PointerEvent::Up(SCREEN_CENTRE));
    driver->Step();
    EXPECT_FALSE(button->IsPressed());
    // Compared with the button's own normalTint, since the resting colour is a field of each
    // button, unlike the pressed and disabled constants.
    EXPECT_EQ(image->stateTint, button->normalTint);
    EXPECT_NEAR(driver->renderer().Draws()[0].bounds.w, 200, 1e-3f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DisabledButtonShowsItsStateAndIgnoresClicks) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    Button* button = CountingButton(canvas, "Ok", SCREEN_CENTRE, &clicks);
    button->SetInteractable(false);
    driver->Step();
    EXPECT_EQ(button->GetComponent<Image>()->stateTint, Selectable::DISABLED_TINT);
    // The state tint has to reach the drawn colour too, not only the image's field.
    EXPECT_NEAR(driver->renderer().Draws()[0].color.a, Selectable::DISABLED_TINT.a, 1e-4f);

    driver->Click("Ok");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiFixture, RemovingAllListenersKeepsTheLayoutsOwn) {
    GameObject* canvas = CanvasObject("Canvas");
    int layout = 0, runtime = 0;
    Button* button =
        UiFactory::CreateButton(canvas, {.name = "Ok",
                                         .rect = RectDef::At({0.5f, 0.5f}, {0, 0}, {200, 100}),
                                         .onClick = [&layout] { ++layout; }});
    // The address of runtime serves as the listener's key. The first click raises both counters to
    // 1. After RemoveAllListeners, the second raises only layout, to 2, because the handler given
    // at creation stays.
    button->onClick.AddListener(&runtime, [&runtime] { ++runtime; });
    driver->Click("Ok");
    button->onClick.RemoveAllListeners();
    driver->Click("Ok");
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(runtime, 1);
}

TEST_F(UiFixture, ButtonDestroyedDuringAPressIsNeverCalled) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    Button* button = CountingButton(canvas, "Ok", SCREEN_CENTRE, &clicks);
    UiSystem::Instance().Dispatch(PointerEvent::Down(SCREEN_CENTRE));
    driver->Step();
    Destroy(button->gameObject());
    // A frame passes before the release, so the up event arrives when the pressed button is
    // already gone. The UI must not call through the press it recorded earlier.
    driver->Step();
    UiSystem::Instance().Dispatch(PointerEvent::Up(SCREEN_CENTRE));
    driver->Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ButtonHiddenDuringAPressComesBackReleased) {
    GameObject* canvas = CanvasObject("Canvas");
    int clicks = 0;
    Button* button = CountingButton(canvas, "Ok", SCREEN_CENTRE, &clicks);
    UiSystem::Instance().Dispatch(PointerEvent::Down(SCREEN_CENTRE));
    driver->Step();
    // The button is hidden and shown again with no Step in between, so no frame ever sees it
    // inactive. The press must therefore be cleared without relying on a frame spent hidden.
    button->gameObject()->SetActive(false);
    UiSystem::Instance().Dispatch(PointerEvent::Up(SCREEN_CENTRE));
    button->gameObject()->SetActive(true);
    driver->Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    // Scale and tint are separate feedback, and a button could come back with only one of them
    // restored.
    EXPECT_EQ(button->GetComponent<RectTransform>()->feedbackScale, 1);
    EXPECT_EQ(button->GetComponent<Image>()->stateTint, button->normalTint);
}

}  // namespace
}  // namespace engine::test
