// Panels opened in place of another: the shown-after-half, slide-after-whole timing, and the
// close that slides a panel out and hides it.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/HUD.h"

namespace shell_test {
namespace {

class HUDTest : public ShellFixture {
  protected:
    // The second panel starts hidden, so its appearing can only come from the HUD, and the 0.2
    // seconds set here is the t that the timings below are built on.
    void SetUp() override {
        ShellFixture::SetUp();
        engine::GameObject* canvas = Canvas();
        current = Widget(canvas, "Current");
        next = Widget(canvas, "Next");
        next->SetActive(false);
        hud = current->AddComponent<HUD>();
        hud->completeInTime = 0.2f;
    }
    float NextX() const { return next->transform()->localPosition().x; }

    engine::GameObject* current = nullptr;
    engine::GameObject* next = nullptr;
    HUD* hud = nullptr;
};

// The runs add up to 0.08, 0.12, 0.18, 0.22, 0.30 and 0.42 seconds. With t at 0.2, they fall on
// either side of the showing at 0.1 and the switch at 0.2, then in the middle of the slide and
// after its end.
TEST_F(HUDTest, OpenInPlaceShowsAfterHalfAndSlidesInAfterTheWholeTime) {
    hud->CloseMe = true;
    hud->openStyle = PopStyle::sideway;
    hud->closeStyle = PopStyle::sideway;
    hud->Open(next);
    Run(0.08);
    EXPECT_FALSE(next->activeSelf());
    Run(0.04);
    EXPECT_TRUE(next->activeSelf()) << "shown after t x 0.5";
    EXPECT_FLOAT_EQ(NextX(), -HUD::SLIDE_DISTANCE) << "waiting at the side";
    Run(0.06);
    EXPECT_FLOAT_EQ(NextX(), -HUD::SLIDE_DISTANCE) << "the slide starts only after t";
    EXPECT_TRUE(current->activeSelf());
    Run(0.04);
    EXPECT_FALSE(current->activeSelf()) << "the current panel is hidden after t";
    Run(0.08);
    EXPECT_GT(NextX(), -HUD::SLIDE_DISTANCE);
    EXPECT_LT(NextX(), 0.0f);
    Run(0.12);
    EXPECT_FLOAT_EQ(NextX(), 0.0f);
    EXPECT_FLOAT_EQ(current->transform()->localPosition().x, -HUD::SLIDE_DISTANCE);
}

TEST_F(HUDTest, OpenOverShowsAtOnceAndFades) {
    hud->openStyle = PopStyle::fromAbove;
    hud->SetFade = FadeStyle::Open;
    hud->FadeLength = 0.2f;
    auto* group = next->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    hud->Open(next);
    // Checked before any time has run: with CloseMe unset there is no current panel to wait for.
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FLOAT_EQ(next->transform()->localPosition().y, HUD::ABOVE) << "comes from above";
    Run(0.3);
    EXPECT_FLOAT_EQ(next->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(current->activeSelf()) << "without CloseMe the current panel stays";
}

TEST_F(HUDTest, CloseSlidesOutAndHidesAfterAFixedTime) {
    next->SetActive(true);
    hud->closeStyle = PopStyle::center;
    // Deliberately much longer than the test runs. The panel is still hidden between 0.1 and 0.22
    // seconds, which shows that closing doesn't follow this setting.
    hud->completeInTime = 1;
    hud->Close(next);
    Run(0.1);
    EXPECT_TRUE(next->activeSelf());
    Run(0.12);
    EXPECT_FALSE(next->activeSelf());
    // The center style closes by shrinking, so the panel ends at scale zero rather than off to a
    // side.
    EXPECT_FLOAT_EQ(next->transform()->localScale().x, 0.0f);
}

}  // namespace
}  // namespace shell_test
