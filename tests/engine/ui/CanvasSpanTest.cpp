// A canvas that spans a landscape window: it lays out across the window's whole width while the
// portrait canvases keep their place, and taps and the focus ring land where things are drawn.
#include "tests/engine/ui/UiFixture.h"

#include "engine/platform/Letterbox.h"
#include "engine/ui/KeyboardFocus.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

// A 320 x 240 window: the portrait is 135 pixels wide in its middle, the window 1280 units wide.
class CanvasSpanTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        const Letterbox box({320, 240});
        UiSystem::Instance().SetWindow(box.WindowWidth(), box.PortraitLeft());
        portrait = CanvasObject("Portrait");
        portraitBack = FullScreen(portrait, "PortraitBack");
        Canvas* canvas = UiFactory::CreateCanvas("Wide", 10);
        canvas->spansWindow = true;
        wide = canvas->gameObject();
        wideBack = FullScreen(wide, "WideBack");
        wideBack->raycastTarget = false;
        driver->Step();
    }
    void TearDown() override {
        UiSystem::Instance().SetWindow(UI_WIDTH, 0);
        UiFixture::TearDown();
    }

    GameObject* portrait = nullptr;
    GameObject* wide = nullptr;
    Image* portraitBack = nullptr;
    Image* wideBack = nullptr;
};

TEST_F(CanvasSpanTest, ASpanningCanvasTakesTheWindowAndThePortraitKeepsItsPlace) {
    ExpectRect(wideBack->GetComponent<RectTransform>()->WorldBounds(), {0, 0, 1280, 960}, "wide");
    ExpectRect(portraitBack->GetComponent<RectTransform>()->WorldBounds(), {368, 0, 540, 960},
               "portrait beside it");
    wide->SetActive(false);
    driver->Step();
    EXPECT_FALSE(UiSystem::Instance().SpansWindow());
    ExpectRect(portraitBack->GetComponent<RectTransform>()->WorldBounds(), {0, 0, 540, 960},
               "portrait alone");
}

TEST_F(CanvasSpanTest, TapsReachBothCanvasesWhereTheyAreDrawn) {
    int wideClicks = 0, portraitClicks = 0;
    // Far right of the window, where the portrait space does not reach.
    CountingButton(wide, "Right", {1200, 100}, &wideClicks, {120, 80});
    CountingButton(portrait, "Middle", {270, 480}, &portraitClicks, {100, 100});
    driver->Step();
    EXPECT_TRUE(driver->Click("Right"));
    // The platform reports the portrait's own point; the frame moves it beside the wide canvas.
    const Vec2 tapped = UiSystem::Instance().FromPortrait({270, 480});
    EXPECT_TRUE(driver->ClickAt(tapped));
    EXPECT_EQ(wideClicks, 1);
    EXPECT_EQ(portraitClicks, 1);
}

TEST_F(CanvasSpanTest, TheFocusRingCirclesAControlOfTheSpanningCanvas) {
    int clicks = 0;
    CountingButton(wide, "Right", {1200, 100}, &clicks, {120, 80});
    driver->Step();
    KeyboardFocus& focus = UiSystem::Instance().Focus();
    focus.OnKey(Key::Tab, false);
    ASSERT_NE(focus.Focused(), nullptr);
    driver->Step();
    const DrawRecord& ring = driver->renderer().Draws().back();
    EXPECT_GT(ring.bounds.Center().x, 1140);
    EXPECT_LT(ring.bounds.Center().x, 1260);
    EXPECT_TRUE(focus.OnKey(Key::Enter, false));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
