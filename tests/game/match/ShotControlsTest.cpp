/*
 * Takes the shot buttons through a ball: Deal gives the counters' directions their strokes and run
 * values, Show brings the buttons out, Cue and Light lead up to the open window, and Spend closes
 * it. The fixture deals from a scripted queue of rolls in place of a random table and keeps each
 * stroke played in pressed. Results are read from the button colours, the swipe records and the
 * strokes, which Deal itself fills in. A new Deal replaces the bindings of the one before.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/match/ShotControls.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

class ShotControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        ShotControls::Buttons buttons;
        ShotControls::Records swipes;
        // A button and its swipe record share an index, so both stand for the same direction once
        // bound. The controls get pointers into the fixture's records, which is how the tests see
        // what was written there.
        for (size_t i = 0; i < buttons.size(); ++i) {
            std::string name = std::string("Button") + std::to_string(i);
            buttons[i] = engine::UiFactory::CreateButton(nullptr, {.name = name});
            swipes[i] = &records[i];
        }
        controls.Bind(buttons, swipes);
    }
    void TearDown() override { engine::Engine::Reset(); }

    BattingStyleData* Stroke(Direction direction) {
        // Each stroke is allocated on its own, so the pointers already handed out stay valid when
        // the vector grows.
        strokes.push_back(std::make_unique<BattingStyleData>());
        strokes.back()->ShotDirection = direction;
        return strokes.back().get();
    }
    // Deals with the run table giving these values in turn.
    void Deal(const std::vector<BattingStyleData*>& counters, std::deque<RunsEnum> rolls,
              PlayerBattingStratergy strategy = PlayerBattingStratergy::Safe) {
        // The queue is shared, so a copy of the roll callback goes on drawing from the same values
        // instead of starting over.
        auto left = std::make_shared<std::deque<RunsEnum>>(std::move(rolls));
        controls.Deal(
            counters, strategy,
            [left] {
                // A roll beyond the scripted ones gives Out, so a test that lists too few values
                // still gets a definite answer.
                RunsEnum next = left->empty() ? RunsEnum::Out : left->front();
                if (!left->empty())
                    left->pop_front();
                return next;
            },
            [this](BattingStyleData* stroke, engine::Button*) { pressed.push_back(stroke); });
    }
    bool Shown(Direction direction) const {
        return controls.ButtonFor(direction)->gameObject()->activeSelf();
    }

    ShotControls controls;
    StoreHitProcessorData records[8];
    std::vector<std::unique_ptr<BattingStyleData>> strokes;
    std::vector<BattingStyleData*> pressed;
};

TEST_F(ShotControlsTest, TheCountersDirectionsGoLiveInTheirColoursAndTheRestStayDead) {
    BattingStyleData* up = Stroke(Direction::Up);
    BattingStyleData* left = Stroke(Direction::Left);
    // Four is dealt as a risky value and Six as a safe one, so the two live buttons must end up in
    // different colours.
    Deal({up, left}, {RunsEnum::Four, RunsEnum::Six});
    // The live buttons come in the order of the counters dealt, Up before Left.
    ASSERT_EQ(controls.LiveButtons().size(), 2u);
    EXPECT_EQ(controls.LiveButtons()[0], controls.ButtonFor(Direction::Up));
    EXPECT_EQ(controls.LiveButtons()[1], controls.ButtonFor(Direction::Left));
    // Faint until the window opens, then in full colour.
    EXPECT_EQ(controls.ButtonFor(Direction::Up)->targetGraphic->color,
              ShotControls::LIVE_RISKY.WithAlpha(ShotButtonFace::FADED_ALPHA));
    controls.Light();
    EXPECT_EQ(controls.ButtonFor(Direction::Up)->targetGraphic->color, ShotControls::LIVE_RISKY);
    EXPECT_EQ(controls.ButtonFor(Direction::Left)->targetGraphic->color, ShotControls::LIVE_SAFE);
    // Down has no counter, so lighting the live buttons leaves it plain white.
    EXPECT_EQ(controls.ButtonFor(Direction::Down)->targetGraphic->color,
              (engine::Color{1, 1, 1, 1}));
    // A live direction's record carries its stroke, while a dead one is marked to use the default
    // data, so a swipe agrees with the buttons.
    EXPECT_EQ(controls.RecordFor(Direction::Up).bsd, up);
    EXPECT_FALSE(controls.RecordFor(Direction::Left).useDefaultBSD);
    EXPECT_TRUE(controls.RecordFor(Direction::Down).useDefaultBSD);
}

TEST_F(ShotControlsTest, OnlyAShownLiveButtonPlaysItsStrokeAndANewBallUnbindsTheOld) {
    BattingStyleData* up = Stroke(Direction::Up);
    Deal({up}, {RunsEnum::Two});
    // Deal binds the stroke but does not show the button, and a press on a hidden button must play
    // nothing.
    controls.PressDirection(Direction::Up);
    EXPECT_TRUE(pressed.empty()) << "a hidden button was pressed";
    // The first flag shows the live buttons and the second the dead ones, so Up appears here and
    // Down only after the later Show(true, true).
    controls.Show(true, false);
    EXPECT_TRUE(Shown(Direction::Up));
    EXPECT_FALSE(Shown(Direction::Down));
    controls.PressDirection(Direction::Down);
    controls.PressDirection(Direction::Up);
    EXPECT_EQ(pressed, std::vector<BattingStyleData*>{up});
    Deal({Stroke(Direction::Left)}, {RunsEnum::One});
    controls.Show(true, true);
    EXPECT_TRUE(Shown(Direction::Down));
    // Up is on screen again but belongs to no counter of this ball, so the count stays at the one
    // press made before.
    controls.PressDirection(Direction::Up);
    EXPECT_EQ(pressed.size(), 1u) << "an earlier ball's stroke was played";
}

// The ball's way to the window only moves the cue bars; a face is painted when its look
// changes (coming, lit, spent), not every frame.
TEST_F(ShotControlsTest, TheCueMovesTheBarsAndTheLooksChangeOnlyWithTheWindow) {
    BattingStyleData* up = Stroke(Direction::Up);
    // The face is added before Deal, so the first painting already finds it and fades its glyph.
    auto* face = controls.ButtonFor(Direction::Up)->gameObject()->AddComponent<ShotButtonFace>();
    face->glyph = engine::GameObject::Create("Glyph")->AddComponent<engine::Text>();
    face->cue = engine::GameObject::Create("Cue")->AddComponent<engine::Image>();
    Deal({up}, {RunsEnum::Two});
    EXPECT_EQ(controls.Looks(), ShotControls::Look::Coming);
    EXPECT_FLOAT_EQ(face->glyph->color.a, ShotButtonFace::FADED_ALPHA);
    // A mark left on the face shows whether a cue repainted it.
    face->glyph->color = {0, 0, 1, 1};
    // The bar fills to 0.6 and the blue mark survives, which shows that the cue did not paint the
    // face again.
    controls.Cue(0.6f);
    EXPECT_FLOAT_EQ(face->cue->fillAmount, 0.6f);
    EXPECT_EQ(face->glyph->color, (engine::Color{0, 0, 1, 1}));
    controls.Light();
    EXPECT_EQ(controls.ButtonFor(Direction::Up)->targetGraphic->color, ShotControls::LIVE_SAFE);
    EXPECT_FLOAT_EQ(face->glyph->color.a, 1);
    controls.Spend();
    EXPECT_EQ(controls.ButtonFor(Direction::Up)->targetGraphic->color,
              ShotControls::SPENT.WithAlpha(ShotButtonFace::FADED_ALPHA));
    EXPECT_FLOAT_EQ(face->glyph->color.a, ShotButtonFace::FADED_ALPHA);
}

// The second counter of a safe batsman: a repeat of a safe first one, a single after a risky
// one, and a roll of its own in another direction; an aggressive batsman always rolls.
struct SecondCounter {
    // Here first is the value rolled for the first button, which always points Up, so a second of
    // Up means the same direction and Left another one.
    const char* what;
    PlayerBattingStratergy strategy;
    RunsEnum first;
    Direction second;
    RunsEnum expected;
};

class SecondCounterTest : public ShotControlsTest,
                          public testing::WithParamInterface<SecondCounter> {};

TEST_P(SecondCounterTest, TheSecondButtonsValueFollowsTheFirstAndTheStrategy) {
    const SecondCounter& c = GetParam();
    BattingStyleData* second = Stroke(c.second);
    // The queue's second value is Six, which no row uses as its first. A Six on the second stroke
    // therefore proves a roll of its own, while Two or One was derived from the first.
    Deal({Stroke(Direction::Up), second}, {c.first, RunsEnum::Six}, c.strategy);
    EXPECT_EQ(second->runsToMake, c.expected);
    // Out and Four are the risky values among those expected here, and the stroke's safety level
    // must match the value it was finally given, not the first roll.
    bool risky = c.expected == RunsEnum::Out || c.expected == RunsEnum::Four;
    EXPECT_EQ(second->shotSafetyLevel, risky ? ShotSafetyLevel::Unsafe : ShotSafetyLevel::Safe);
}

// A risky first value outranks the direction: after Out on Up, a safe batsman gets One on Left
// too. After Two on Up, Left takes the next roll, Six, while Up repeats the Two.
const SecondCounter SECOND_COUNTERS[] = {
    {"safe_repeat", PlayerBattingStratergy::Safe, RunsEnum::Two, Direction::Up, RunsEnum::Two},
    {"safe_after_risky_same", PlayerBattingStratergy::Safe, RunsEnum::Four, Direction::Up,
     RunsEnum::One},
    {"safe_after_risky_other", PlayerBattingStratergy::Safe, RunsEnum::Out, Direction::Left,
     RunsEnum::One},
    {"safe_other_rolls", PlayerBattingStratergy::Safe, RunsEnum::Two, Direction::Left,
     RunsEnum::Six},
    {"aggressive_rolls", PlayerBattingStratergy::Aggressive, RunsEnum::Four, Direction::Up,
     RunsEnum::Six},
};

INSTANTIATE_TEST_SUITE_P(Match, SecondCounterTest, testing::ValuesIn(SECOND_COUNTERS),
                         [](const auto& info) { return std::string(info.param.what); });

// The match is exact, capitals included: "up" gives no direction, just like an unknown word, and
// the caller gets an empty optional instead of some default.
TEST(SwipeDirection, TheEightNamesAndNothingElse) {
    EXPECT_EQ(ShotControls::SwipeDirection("Up"), Direction::Up);
    EXPECT_EQ(ShotControls::SwipeDirection("DownLeft"), Direction::DownLeft);
    EXPECT_EQ(ShotControls::SwipeDirection("UpRight"), Direction::UpRight);
    EXPECT_FALSE(ShotControls::SwipeDirection("Sideways").has_value());
    EXPECT_FALSE(ShotControls::SwipeDirection("up").has_value());
}

}  // namespace
