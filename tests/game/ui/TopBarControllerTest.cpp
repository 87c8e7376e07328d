// The top bar's texts and its one-at-a-time money animation.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/TopBarController.h"

namespace shell_test {
namespace {

// Builds a bare bar on a canvas by hand, wires its widgets straight into the controller's public
// fields, then calls the controller and reads the widgets back. Text changes can be read at once,
// while the money animation needs Run to move time on, so those tests add up their Run steps to
// land at chosen moments. The test framework makes a new fixture for each test, so no animation or
// text carries over from one to the next.
class TopBarControllerTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::GameObject* canvas = Canvas();
        topBar = canvas->AddComponent<TopBarController>();
        engine::GameObject* bar = Widget(canvas, "Bar");
        topBar->topBarCanvas = bar;
        topBar->moneyTextField = Widget(bar, "Money")->AddComponent<engine::Text>();
        topBar->fansTextField = Widget(bar, "Fans")->AddComponent<engine::Text>();
        topBar->MoneyBaseStack = Widget(bar, "Pile")->AddComponent<engine::Image>();
        engine::GameObject* falling = Widget(bar, "Falling");
        topBar->MoneyFallingStack = falling->AddComponent<engine::CanvasGroup>();
        // Starts hidden, so finding it active after a money update shows that the animation turned
        // it on.
        falling->SetActive(false);
    }
    engine::GameObject* Falling() const { return topBar->MoneyFallingStack->gameObject(); }

    TopBarController* topBar = nullptr;
};

// The second update arrives 0.1 s into the first one's animation: the text must change, the
// animation must carry on.
TEST_F(TopBarControllerTest, TwoQuickMoneyUpdatesSetBothTextsAndPlayOneAnimation) {
    topBar->SetMoneyString("1.5\n <size=-10>Million");
    EXPECT_EQ(topBar->moneyTextField->text, "$1.5\n <size=-10>Million");
    engine::RoutineHandle first = topBar->AnimateMoneyImagesCache;
    ASSERT_TRUE(topBar->IsMoneyAnimationRunning());
    EXPECT_TRUE(Falling()->activeSelf());
    Run(0.1);
    float fallenTo = Falling()->transform()->localPosition().y;
    topBar->SetMoneyString("2\n <size=-10>Million");
    EXPECT_EQ(topBar->moneyTextField->text, "$2\n <size=-10>Million");
    EXPECT_EQ(topBar->AnimateMoneyImagesCache, first) << "the running animation is not restarted";
    // No time passes between the two reads, so an equal height shows that the second call did not
    // put the stack back at FALL_FROM_Y.
    EXPECT_FLOAT_EQ(Falling()->transform()->localPosition().y, fallenTo);
    // Now 0.3 s after the start, past the end of the animation. The stack rests at its lowest
    // point, hidden, and the pile is back at its own size.
    Run(0.2);
    EXPECT_FALSE(topBar->IsMoneyAnimationRunning());
    EXPECT_FALSE(Falling()->activeSelf());
    EXPECT_FLOAT_EQ(Falling()->transform()->localPosition().y, TopBarController::FALL_TO_Y);
    EXPECT_FLOAT_EQ(topBar->MoneyBaseStack->transform()->localScale().x, 1.0f);
    topBar->SetMoneyString("3");
    EXPECT_TRUE(topBar->IsMoneyAnimationRunning()) << "a later update plays a new animation";
}

TEST_F(TopBarControllerTest, TheMoneyAnimationDropsTheStackAndPulsesThePile) {
    topBar->AnimateMoneyImages();
    // Checked before any Run: the call itself puts the stack at the top and makes it fully
    // transparent.
    EXPECT_FLOAT_EQ(Falling()->transform()->localPosition().y, TopBarController::FALL_FROM_Y);
    EXPECT_FLOAT_EQ(topBar->MoneyFallingStack->alpha, 0.0f);
    Run(0.08);
    EXPECT_NEAR(topBar->MoneyFallingStack->alpha, 1.0f, 0.01f);
    Run(0.08);
    EXPECT_NEAR(topBar->MoneyFallingStack->alpha, 0.0f, 0.01f) << "faded out by c x 0.8";
    // 0.18 s in all (0.08 + 0.08 + 0.02), just after the stack has faded out, when the pile is
    // still swollen.
    Run(0.02);
    EXPECT_GT(topBar->MoneyBaseStack->transform()->localScale().x, 1.05f)
        << "pile pulses at c x 0.7";
}

TEST_F(TopBarControllerTest, FansTextIsShownAsGivenAndAnEmptyOneClearsIt) {
    topBar->SetFansString("51\n <size=-10>Thousand");
    EXPECT_EQ(topBar->fansTextField->text, "51\n <size=-10>Thousand");
    // Only money has an animation; a fans update must not start it.
    EXPECT_FALSE(topBar->IsMoneyAnimationRunning());
    topBar->SetFansString("");
    EXPECT_EQ(topBar->fansTextField->text, "");
}

TEST_F(TopBarControllerTest, ToggleFlipsOrSetsTheBar) {
    topBar->ToggleTopBarCanvas();
    EXPECT_FALSE(topBar->topBarCanvas->activeSelf());
    topBar->ToggleTopBarCanvas();
    EXPECT_TRUE(topBar->topBarCanvas->activeSelf());
    // Called twice with the same value to tell setting from flipping: a flip would show the bar
    // again on the second call.
    topBar->ToggleTopBarCanvas(false);
    topBar->ToggleTopBarCanvas(false);
    EXPECT_FALSE(topBar->topBarCanvas->activeSelf());
    // The controller sits on the canvas and hides only the bar below it, so hiding the bar does
    // not switch off its own object.
    EXPECT_EQ(TopBarController::Instance(), topBar) << "the controller stays reachable";
}

}  // namespace
}  // namespace shell_test
