// The keyboard's way through the controls: the order Tab and the arrows take, a dialog's
// blocker keeping the focus inside it, and what Enter and Escape press.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

class KeyboardFocusTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = CanvasObject("Screen");
        // A two by two grid: A B on top, C D below.
        a = CountingButton(canvas, "A", {150, 300}, &clicks[0], {160, 80});
        b = CountingButton(canvas, "B", {390, 300}, &clicks[1], {160, 80});
        c = CountingButton(canvas, "C", {150, 600}, &clicks[2], {160, 80});
        d = CountingButton(canvas, "D", {390, 600}, &clicks[3], {160, 80});
        driver->Step();
    }
    KeyboardFocus& focus() { return UiSystem::Instance().Focus(); }
    std::string FocusedName() {
        Selectable* s = focus().Focused();
        return s ? s->gameObject()->name() : "none";
    }

    GameObject* canvas = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    int clicks[4] = {};
};

TEST_F(KeyboardFocusTest, KeysMoveTheFocusInReadingOrderAndByDirection) {
    struct Step {
        Key key;
        bool shift;
        const char* focused;
    };
    const Step steps[] = {
        {Key::Tab, false, "A"},  {Key::Tab, false, "B"},   {Key::Tab, false, "C"},
        {Key::Tab, false, "D"},  {Key::Tab, false, "A"},   {Key::Tab, true, "D"},
        {Key::Up, false, "B"},   {Key::Left, false, "A"},  {Key::Left, false, "A"},
        {Key::Down, false, "C"}, {Key::Right, false, "D"}, {Key::Down, false, "D"},
    };
    for (const Step& step : steps) {
        focus().OnKey(step.key, step.shift);
        EXPECT_EQ(FocusedName(), step.focused) << "after key " << static_cast<int>(step.key);
    }
}

// A wide control in line (the hub's PLAY MATCH above a corner tab) wins over one further away
// that sits straight above the focus.
TEST_F(UiFixture, AnArrowTakesTheNearestControlInLineNotTheOneStraightAhead) {
    GameObject* screen = CanvasObject("Screen");
    int clicks = 0;
    CountingButton(screen, "Far", {440, 400}, &clicks, {100, 80});
    CountingButton(screen, "Play", {270, 640}, &clicks, {420, 90});
    CountingButton(screen, "Tab", {470, 900}, &clicks, {100, 80});
    driver->Step();
    KeyboardFocus& focus = UiSystem::Instance().Focus();
    focus.Clear();
    focus.OnKey(Key::Tab, true);
    ASSERT_EQ(focus.Focused()->gameObject()->name(), "Tab");
    focus.OnKey(Key::Up, false);
    EXPECT_EQ(focus.Focused()->gameObject()->name(), "Play");
    focus.OnKey(Key::Up, false);
    EXPECT_EQ(focus.Focused()->gameObject()->name(), "Far");
}

TEST_F(KeyboardFocusTest, EnterPressesTheFocusedControlAndATapTakesTheFocusAway) {
    focus().OnKey(Key::Tab, false);
    focus().OnKey(Key::Tab, false);
    EXPECT_TRUE(focus().OnKey(Key::Enter, false));
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(FocusedName(), "B") << "the keyboard's own press keeps the focus";
    driver->Click("C");
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_FALSE(focus().OnKey(Key::Enter, false)) << "nothing focused, nothing marked";
    EXPECT_EQ(clicks[1] + clicks[3], 1);
}

// A column that closes up after a row is taken away (a bought card) moves the focused row before
// it is laid out again: Enter presses that row, not the one that came into its old place.
TEST_F(UiFixture, EnterPressesTheFocusedRowOfAColumnThatMovedUnderIt) {
    GameObject* screen = CanvasObject("Screen");
    GameObject* column = Panel(screen, "Column", {270, 400}, {300, 600})->gameObject();
    column->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    int clicks[3] = {};
    const char* names[] = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i)
        CountingButton(column, names[i], {0, 0}, &clicks[i], {300, 120});
    driver->Step();
    KeyboardFocus& focus = UiSystem::Instance().Focus();
    focus.OnKey(Key::Tab, false);
    focus.OnKey(Key::Tab, false);
    ASSERT_EQ(focus.Focused()->gameObject()->name(), "Second");
    column->GetChild(0)->SetActive(false);
    EXPECT_TRUE(focus.OnKey(Key::Enter, false));
    EXPECT_EQ(clicks[1], 1) << "the focused row took the press";
    EXPECT_EQ(clicks[2], 0) << "the row below it, now where it stood, took none";
}

// Rows that a list reuses for other items (the lineup after a wicket): the focus goes with the
// item it was on to the row that shows it now, and is let go when no row shows it.
TEST_F(UiFixture, TheFocusFollowsItsItemWhenTheRowsAreReboundAndLetsGoWhenItIsGone) {
    GameObject* screen = CanvasObject("Screen");
    int clicks[2] = {};
    Button* rows[] = {CountingButton(screen, "Boost", {270, 300}, &clicks[0]),
                      CountingButton(screen, "Boost", {270, 600}, &clicks[1])};
    rows[0]->focusSubject = 11;
    rows[1]->focusSubject = 22;
    driver->Step();
    KeyboardFocus& focus = UiSystem::Instance().Focus();
    focus.OnKey(Key::Tab, false);
    ASSERT_EQ(focus.Focused(), rows[0]);

    rows[0]->focusSubject = 22;
    rows[1]->focusSubject = 11;
    EXPECT_EQ(focus.Focused(), nullptr) << "no ring on a row that shows another item";
    EXPECT_TRUE(focus.OnKey(Key::Enter, false));
    EXPECT_EQ(clicks[1], 1) << "Enter pressed the row the item went to";
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(focus.Focused(), rows[1]);

    rows[1]->focusSubject = 33;
    EXPECT_FALSE(focus.OnKey(Key::Enter, false)) << "the item is gone: nothing is pressed";
    EXPECT_EQ(clicks[0] + clicks[1], 1);
    EXPECT_EQ(focus.Focused(), nullptr);
}

// The keys a held key repeats for are exactly those that move the focus, the keypad's arrows
// among them: every other key acts once per press.
TEST_F(KeyboardFocusTest, TheKeysThatRepeatAreTheKeysThatMoveTheFocus) {
    for (int k = static_cast<int>(Key::Unknown); k <= static_cast<int>(Key::Alt); ++k) {
        const Key key = static_cast<Key>(k);
        focus().Clear();
        focus().OnKey(key, false);
        EXPECT_EQ(focus().Focused() != nullptr, KeyboardFocus::MovesFocus(key)) << "key " << k;
    }
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2] + clicks[3], 0);
}

// A list longer than its view (the auction's players): the arrows reach every row, the list
// scrolling on as the focus comes to its edge, and only then leave it for the button below.
TEST_F(UiFixture, ArrowsScrollAListToReachEveryRowThenLeaveIt) {
    GameObject* screen = CanvasObject("Screen");
    ScrollRect* list = UiFactory::CreateScrollView(
        screen, {.name = "List", .rect = RectDef::At({0, 0}, {120, 200}, {300, 300})});
    int clicks = 0;
    for (int i = 0; i < 8; ++i)
        CountingButton(list->content->gameObject(), "Row" + std::to_string(i), {0, 0}, &clicks,
                       {300, 100});
    CountingButton(screen, "Next", {270, 800}, &clicks, {200, 80});
    driver->Step();
    KeyboardFocus& focus = UiSystem::Instance().Focus();
    focus.OnKey(Key::Tab, false);
    ASSERT_EQ(focus.Focused()->gameObject()->name(), "Row0");
    for (int i = 1; i < 8; ++i) {
        focus.OnKey(Key::Down, false);
        ASSERT_NE(focus.Focused(), nullptr) << "down to row " << i;
        EXPECT_EQ(focus.Focused()->gameObject()->name(), "Row" + std::to_string(i));
    }
    focus.OnKey(Key::Down, false);
    EXPECT_EQ(focus.Focused()->gameObject()->name(), "Next") << "past the last row";
    focus.OnKey(Key::Up, false);
    EXPECT_EQ(focus.Focused()->gameObject()->name(), "Row7");
    for (int i = 6; i >= 0; --i)
        focus.OnKey(Key::Up, false);
    EXPECT_EQ(focus.Focused()->gameObject()->name(), "Row0") << "and back up to the first";
}

TEST_F(KeyboardFocusTest, ADialogsBlockerKeepsTheKeysInsideTheDialog) {
    GameObject* dialog = CanvasObject("Dialog", 10);
    FullScreen(dialog, "Blocker");
    int yes = 0, no = 0;
    Button* yesButton = CountingButton(dialog, "Yes", {150, 450}, &yes, {160, 80});
    Button* noButton = CountingButton(dialog, "No", {390, 450}, &no, {160, 80});
    yesButton->pressedByEnter = true;
    noButton->pressedByEscape = true;
    driver->Step();

    std::vector<std::string> reached;
    for (Selectable* s : focus().Reachable())
        reached.push_back(s->gameObject()->name());
    EXPECT_EQ(reached, (std::vector<std::string>{"Yes", "No"}));
    for (int i = 0; i < 3; ++i) {
        focus().OnKey(Key::Tab, false);
        EXPECT_NE(FocusedName(), "A");
    }

    focus().Clear();
    int unhandled = 0;
    focus().unhandledEscape.Add(this, [&unhandled] { ++unhandled; });
    EXPECT_TRUE(focus().OnKey(Key::Enter, false));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(focus().OnKey(Key::Escape, false));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(unhandled, 0);

    dialog->SetActive(false);
    driver->Step();
    EXPECT_FALSE(focus().OnKey(Key::Escape, false));
    EXPECT_EQ(unhandled, 1) << "with nothing to cancel, the game is told";
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2] + clicks[3], 0);
    focus().unhandledEscape.Remove(this);
}

TEST_F(KeyboardFocusTest, ArrowsAreLeftToTheSceneWhenItKeepsThem) {
    focus().OnKey(Key::Tab, false);
    focus().SetArrowsMoveFocus(false);
    EXPECT_FALSE(focus().OnKey(Key::Right, false));
    EXPECT_EQ(FocusedName(), "A");
    EXPECT_TRUE(focus().OnKey(Key::Tab, false));
    EXPECT_EQ(FocusedName(), "B");
    focus().SetArrowsMoveFocus(true);
}

TEST_F(KeyboardFocusTest, TheFocusedControlWearsARingThatGoesWithTheFocus) {
    const auto ringDrawn = [this] {
        driver->Step();
        for (const auto& draw : driver->renderer().Draws()) {
            if (draw.color.a == 0 && draw.bounds.w > 160 && draw.bounds.w < 180)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(ringDrawn());
    focus().OnKey(Key::Tab, false);
    EXPECT_TRUE(ringDrawn());
    a->SetInteractable(false);
    EXPECT_FALSE(ringDrawn()) << "a control that can no longer be pressed loses the ring";
}

}  // namespace
}  // namespace engine::test
