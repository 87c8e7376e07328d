// Raising controls above the dimmer: only the raised ones take input while a step shows, the
// layer comes a frame later, and everything is lowered again when the step ends.
#include "tests/game/tutorials/TutorialFixture.h"

#include "game/tutorials/TutorialPlacement.h"

namespace tutorial_test {
namespace {

// Each test writes its entries into script before LoadMenu, because the master starts and loads
// its step in the frames LoadMenu runs. Those two frames also give a raise from the script time to
// land.
class TutorialHighlightTest : public TutorialFixture {
  protected:
    engine::Canvas* LayerOf(const char* path) const { return driver->Get<engine::Canvas>(path); }
    // Having a Canvas isn't enough: a lowered control can keep the component with overrideSorting
    // off, so the flag and the sort order are both checked.
    bool Raised(const char* path) const {
        engine::Canvas* canvas = LayerOf(path);
        return canvas && canvas->overrideSorting &&
               canvas->sortOrder == TutorialOverlayLayers::HIGHLIGHT;
    }
};

// From step 3 on, the navigation bar shows under the dimmer.
TEST_F(TutorialHighlightTest, OnlyTheRaisedControlTakesInputDuringAStep) {
    script.steps[3].entries = {Waiting("pick", "press Go", {"ScreenA/Go"})};
    // Stored before LoadMenu so that the master starts at step 3 instead of step 0.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialNum, 3);
    LoadMenu();
    // Makes sure the bar is really on screen; otherwise the refused click below could just mean it
    // was hidden.
    ASSERT_TRUE(driver->IsVisible("NavBar/Nav"));
    EXPECT_FALSE(driver->Click("ScreenA/Other"));
    EXPECT_FALSE(driver->Click("NavBar/Nav"));
    EXPECT_EQ(Clicks("Other"), 0);
    EXPECT_EQ(Clicks("Nav"), 0);
    EXPECT_TRUE(driver->Click("ScreenA/Go"));
    EXPECT_EQ(Clicks("Go"), 1);
}

TEST_F(TutorialHighlightTest, EveryControlWorksAgainOnceTheStepEnds) {
    script.steps[3].entries = {Waiting("pick", "press Go", {"ScreenA/Go"})};
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialNum, 3);
    LoadMenu();
    // The step has a single waiting entry, so one right response ends it. Answer runs one frame,
    // and another follows before the controls are checked.
    Answer();
    driver->Step(1);
    EXPECT_FALSE(Raised("ScreenA/Go"));
    EXPECT_TRUE(driver->Click("ScreenA/Other"));
    EXPECT_TRUE(driver->Click("NavBar/Nav"));
    EXPECT_EQ(Clicks("Other"), 1);
    EXPECT_EQ(Clicks("Nav"), 1);
}

// These lines name nothing to raise, so Go stays under the dimmer.
TEST_F(TutorialHighlightTest, WhileTheLinesRunNothingTakesInput) {
    script.steps[0].entries = {Lines("intro", {"one", "two"})};
    LoadMenu();
    EXPECT_FALSE(driver->Click("ScreenA/Go"));
    EXPECT_EQ(Clicks("Go"), 0);
}

TEST_F(TutorialHighlightTest, EachLineRaisesItsOwnControl) {
    TutorialHelper entry = Lines("tour", {"this is Go", "this is Other"});
    entry.ThingsToHighlight = {TutorialTarget("ScreenA/Go"), TutorialTarget("ScreenA/Other")};
    script.steps[0].entries = {entry};
    LoadMenu();
    EXPECT_TRUE(Raised("ScreenA/Go"));
    EXPECT_FALSE(Raised("ScreenA/Other"));
    Tap();
    EXPECT_TRUE(Raised("ScreenA/Other"));
}

TEST_F(TutorialHighlightTest, TheLayerComesAFrameLater) {
    // With no entries the step raises nothing itself, so the handler can be driven by hand.
    script.steps[0].entries = {};
    LoadMenu();
    TutorialHandler* handler = Step(0);
    engine::GameObject* go = driver->Find("ScreenA/Go");
    ASSERT_TRUE(handler->HighlightObject(go));
    ASSERT_NE(LayerOf("ScreenA/Go"), nullptr);
    // HighlightObject adds the Canvas at once, but its sorting override is switched on a frame
    // later.
    EXPECT_FALSE(LayerOf("ScreenA/Go")->overrideSorting);
    driver->Step(1);
    EXPECT_TRUE(Raised("ScreenA/Go"));
    handler->DontHighlightObjectAnymore(go);
    // Lowering needs no frame: the override is already off, and the Canvas is still there to be
    // read.
    EXPECT_FALSE(LayerOf("ScreenA/Go")->overrideSorting);
}

// The raise must reuse a Canvas the control already has; the count of 1 shows that no second one
// was added.
TEST_F(TutorialHighlightTest, AControlWithALayerOfItsOwnKeepsIt) {
    script.steps[0].entries = {};
    LoadMenu();
    engine::GameObject* go = driver->Find("ScreenA/Go");
    auto* own = go->AddComponent<engine::Canvas>();
    Step(0)->HighlightObject(go);
    driver->Step(1);
    EXPECT_EQ(go->GetComponents<engine::Canvas>().size(), 1u);
    EXPECT_TRUE(own->overrideSorting);
}

// A raise is still pending until the next frame, and lowering must cancel it. Two frames then run
// so that a raise left pending would show up.
TEST_F(TutorialHighlightTest, LoweringBeforeTheRaiseLandsWins) {
    script.steps[0].entries = {};
    LoadMenu();
    engine::GameObject* go = driver->Find("ScreenA/Go");
    Step(0)->HighlightObject(go);
    Step(0)->DontHighlightObjectsAnymore({TutorialTarget(go)});
    driver->Step(2);
    EXPECT_FALSE(LayerOf("ScreenA/Go")->overrideSorting);
}

TEST_F(TutorialHighlightTest, AnEntryLowersWhatItNames) {
    TutorialHelper lower = Lines("lower", {"Go is done"});
    lower.ThingsToDontHighlight = {TutorialTarget("ScreenA/Go")};
    script.steps[0].entries = {Waiting("pick", "press Go", {"ScreenA/Go"}), lower};
    LoadMenu();
    ASSERT_TRUE(Raised("ScreenA/Go"));
    // Answering the waiting entry moves on to the second one, which lowers Go as it starts. The
    // step is still showing, so Go is back under the dimmer and refuses the click.
    Answer();
    EXPECT_FALSE(Raised("ScreenA/Go"));
    EXPECT_FALSE(driver->Click("ScreenA/Go"));
}

// ScreenB starts inactive in the fixture. Naming the screen is enough to make its child Accept
// visible and clickable above the dimmer, and the tap that ends the only line hides the screen
// again.
TEST_F(TutorialHighlightTest, ObjectsToSetActiveShowRaisedAndHideAtTheEnd) {
    TutorialHelper entry = Lines("reveal", {"here is Accept"});
    entry.ThingsToSetActive = {TutorialTarget("ScreenB")};
    script.steps[0].entries = {entry};
    LoadMenu();
    EXPECT_TRUE(driver->IsVisible("ScreenB/Accept"));
    EXPECT_TRUE(driver->Click("ScreenB/Accept"));
    Tap();
    EXPECT_FALSE(driver->Find("ScreenB")->activeSelf());
}

// The entry waits for an action on a control that can't be found. If the dimmer still blocked
// input the player would be stuck, so the line shows while the other controls keep working.
TEST_F(TutorialHighlightTest, AWaitingEntryWhoseControlIsMissingLeavesTheScreenUsable) {
    script.steps[0].entries = {Waiting("pick", "press the missing one", {"ScreenA/Missing"})};
    LoadMenu();
    EXPECT_EQ(CardText(), "press the missing one");
    EXPECT_TRUE(driver->Click("ScreenA/Other"));
    EXPECT_EQ(Clicks("Other"), 1);
}

TEST_F(TutorialHighlightTest, ThePointerFollowsItsControlAndHidesWithTheOverlay) {
    TutorialHelper entry = Waiting("pick", "press Go", {"ScreenA/Go"});
    entry.PointerTarget = TutorialTarget("ScreenA/Go");
    // The two parts differ so that they can't be confused: the 10 is added to the control's
    // centre, while the 20 has no part in the expected height.
    entry.PointerOffset = {10, 20};
    script.steps[0].entries = {entry};
    LoadMenu();
    auto* hand = driver->Get<engine::RectTransform>(TutorialOverlayNames::POINTER);
    auto* go = driver->Get<engine::RectTransform>("ScreenA/Go");
    ASSERT_TRUE(driver->IsVisible(TutorialOverlayNames::POINTER));
    // The fingertip touches the control's lower edge, the offset's sideways part from its centre.
    EXPECT_EQ(hand->UiPosition(),
              (engine::Vec2{go->WorldCenter().x + 10,
                            go->WorldBounds().Bottom() + TutorialPlacement::HAND_GAP}));
    EXPECT_TRUE(driver->Click("ScreenA/Go")) << "the hand lets taps through";
    // The right response ends the only entry, and the hand must go down with the overlay.
    Answer();
    EXPECT_FALSE(driver->IsVisible(TutorialOverlayNames::POINTER));
}

}  // namespace
}  // namespace tutorial_test
