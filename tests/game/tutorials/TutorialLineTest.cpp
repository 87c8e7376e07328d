// How a step's lines and entries advance: on taps, on the screen's hook, and to the end.
#include "tests/game/tutorials/TutorialFixture.h"

namespace tutorial_test {
namespace {

// Runs scripted steps as tables: a case gives the entries of step 0 and a list of moments, and the
// test plays each beat in turn and compares the card's text after it. Start plays nothing and only
// checks what LoadMenu left on the card. The separate tests below cover the handler's counters,
// the tap hint, the screen an entry opens and the card's position.
enum class Beat { Start, Tap, Hook };

struct Moment {
    Beat beat;
    // What the card says afterwards; empty: the overlay is down.
    std::string card;
};

struct LineCase {
    const char* name;
    std::vector<TutorialHelper> entries;
    std::vector<Moment> moments;
};

// GoogleTest prints parameters through this operator; without it a failing case would be dumped as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LineCase& c) {
    return out << c.name;
}

// One line against two controls, so the two lists of the entry differ in length.
TutorialHelper TwoControlsOneLine() {
    TutorialHelper entry = Lines("controls", {"only line"});
    entry.ThingsToHighlight = {TutorialTarget("ScreenA/Go"), TutorialTarget("ScreenA/Other")};
    return entry;
}

TutorialHelper AllAtOnce() {
    TutorialHelper entry = TwoControlsOneLine();
    entry.HighlightAllAtOnce = true;
    return entry;
}

class TutorialLineTest : public TutorialFixture, public testing::WithParamInterface<LineCase> {};

TEST_P(TutorialLineTest, TheCardFollowsTapsAndHooks) {
    script.steps[0].entries = GetParam().entries;
    LoadMenu();
    // The loop goes on after a mismatch, so a failure lists each moment that went wrong with its
    // index.
    for (size_t i = 0; i < GetParam().moments.size(); ++i) {
        const Moment& moment = GetParam().moments[i];
        if (moment.beat == Beat::Tap)
            Tap();
        if (moment.beat == Beat::Hook)
            Answer();
        EXPECT_EQ(CardText(), moment.card) << "after moment " << i;
    }
}

// An entry takes as many beats as the longer of its two lists: one line with two controls needs
// two taps, and the line stays up after the first. With HighlightAllAtOnce the controls share one
// beat, so one tap is enough. A waiting entry keeps its line through any taps here and moves on
// the hook alone.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialLineTest,
    testing::Values(
        LineCase{"TapsWalkTheLinesThenTheNextEntry",
                 {Lines("intro", {"one", "two"}), Waiting("pick", "pick a card", {"ScreenA/Go"})},
                 {{Beat::Start, "one"},
                  {Beat::Tap, "two"},
                  {Beat::Tap, "pick a card"},
                  {Beat::Tap, "pick a card"},
                  {Beat::Hook, ""}}},
        LineCase{"AWaitingEntryMovesOnlyOnItsHook",
                 {Waiting("wait", "wait here", {"ScreenA/Go"}), Lines("after", {"after"})},
                 {{Beat::Start, "wait here"},
                  {Beat::Tap, "wait here"},
                  {Beat::Tap, "wait here"},
                  {Beat::Hook, "after"},
                  {Beat::Tap, ""}}},
        LineCase{"AnEntryLastsAsLongAsItsLongerList",
                 {TwoControlsOneLine()},
                 {{Beat::Start, "only line"}, {Beat::Tap, "only line"}, {Beat::Tap, ""}}},
        LineCase{"ControlsRaisedAllAtOnceShareOneTap",
                 {AllAtOnce(), Lines("after", {"after"})},
                 {{Beat::Start, "only line"}, {Beat::Tap, "after"}}},
        LineCase{"AfterTheLastEntryTheOverlayStaysDown",
                 {Lines("one", {"a"})},
                 {{Beat::Start, "a"}, {Beat::Tap, ""}, {Beat::Tap, ""}, {Beat::Hook, ""}}},
        LineCase{"AStepWithNoEntriesNeverDims", {}, {{Beat::Start, ""}, {Beat::Hook, ""}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(TutorialLineTest, TheLinePointersCountWhatWasShown) {
    script.steps[0].entries = {Lines("intro", {"one", "two"}), Lines("next", {"three"})};
    LoadMenu();
    // On the handler, TutorialNum is the index of the current entry and InternalTutorialNum the
    // number of its lines already shown. They go from 0 and 1 after loading to 1 and 1 at "three",
    // then to 2 and 0 once the entries run out.
    EXPECT_EQ(Step(0)->TutorialNum, 0);
    EXPECT_EQ(Step(0)->InternalTutorialNum, 1);
    Tap();
    Tap();
    EXPECT_EQ(Step(0)->TutorialNum, 1);
    EXPECT_EQ(Step(0)->InternalTutorialNum, 1);
    Tap();
    EXPECT_EQ(Step(0)->TutorialNum, 2);
    EXPECT_EQ(Step(0)->InternalTutorialNum, 0);
}

TEST_F(TutorialLineTest, TheTapHintShowsOnlyWhileTapsAdvance) {
    script.steps[0].entries = {Lines("intro", {"one"}), Waiting("pick", "pick", {"ScreenA/Go"})};
    LoadMenu();
    EXPECT_TRUE(driver->IsVisible(TutorialOverlayNames::TAP_HINT));
    // The intro has a single line, so this tap already lands on the waiting entry, where a tap
    // would do nothing.
    Tap();
    EXPECT_FALSE(driver->IsVisible(TutorialOverlayNames::TAP_HINT));
}

TEST_F(TutorialLineTest, AnEntryOpensItsScreenAndClosesTheOthers) {
    // SponsorSelection opens the second screen handed to the overlay. The layout starts with
    // ScreenA on and ScreenB off, so both have to change for the test to pass.
    script.steps[0].entries = {OnScreen(Lines("b", {"on b"}), ScreenNames::SponsorSelection)};
    LoadMenu();
    EXPECT_TRUE(driver->Find("ScreenB")->activeSelf());
    EXPECT_FALSE(driver->Find("ScreenA")->activeSelf());
}

TEST_F(TutorialLineTest, AnEntryMovesTheCardWhenItAsks) {
    TutorialHelper entry = Lines("moved", {"here"});
    entry.ChangePosition = true;
    entry.DialoguePanelPosition = {0, -300};
    script.steps[0].entries = {entry};
    LoadMenu();
    auto* card = driver->Get<engine::RectTransform>(TutorialOverlayNames::CARD);
    EXPECT_EQ(card->anchoredPosition(), (engine::Vec2{0, -300}));
}

}  // namespace
}  // namespace tutorial_test
