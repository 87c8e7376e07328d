// The UI is drawn again only when something on screen changed: a still screen draws nothing,
// and a tween, a press or a new text draws the part of the screen that changed.
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/RowName.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::test {
namespace {

// The fixture puts a card, a button and a label far apart on one canvas and steps the driver until
// the first drawing is behind it. Each test then makes one change, steps again and reads the
// renderer's statistics: whether the frame was unchanged, and which area was redrawn. A point in
// the changed widget must lie in that area and a point in another widget must not, so the three
// must not overlap.
class RedrawOnChangeTest : public UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = CanvasObject("Canvas");
        FullScreen(canvas, "Backdrop")->color = {0.1f, 0.1f, 0.2f, 1};
        card = Panel(canvas, "Card", {150, 200}, {160, 100});
        button = CountingButton(canvas, "Button", {270, 700}, &clicks);
        // The text already holds the digits 0 and 1, so the change to "101 runs" needs no new
        // glyph. The box runs from 300 to 500 across and 400 to 440 down, with {400, 420} at its
        // centre.
        label = UiFactory::CreateText(canvas, {.name = "Label",
                                               .rect = RectDef::At({0, 0}, {300, 400}, {200, 40}),
                                               .text = "100 runs"});
        // Without these steps the first drawing of the new widgets would land in the test body,
        // and the still screen test expects its very first step to be unchanged.
        driver->Step(2);
    }
    const RenderStats& Stats() { return driver->renderer().Stats(); }
    // False also when no area was redrawn, so a check that a point is outside means something only
    // beside one that another point is inside.
    bool Inside(Vec2 point) {
        const std::optional<Rect>& area = Stats().redrawnArea;
        return area && area->Contains(point);
    }

    // Public, because the lambdas in the change table reach the widgets from outside the class.
    Image* card = nullptr;
    Button* button = nullptr;
    Text* label = nullptr;
    int clicks = 0;
};

TEST_F(RedrawOnChangeTest, AStillScreenDrawsNothingFrameAfterFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        driver->Step();
        EXPECT_TRUE(Stats().unchanged) << "frame " << frame;
    }
}

struct ChangeCase {
    std::string name;
    std::function<void(RedrawOnChangeTest&)> change;
    Vec2 inside;
    Vec2 outside;
};

class RedrawChangeTable : public RedrawOnChangeTest,
                          public testing::WithParamInterface<ChangeCase> {};

TEST_P(RedrawChangeTable, EachKindOfChangeDrawsThePartItTouches) {
    const ChangeCase& c = GetParam();
    c.change(*this);
    driver->Step();
    EXPECT_FALSE(Stats().unchanged);
    EXPECT_TRUE(Inside(c.inside));
    EXPECT_FALSE(Inside(c.outside)) << "the rest is left as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawChangeTable,
    testing::Values(
        ChangeCase{"tween",
                   [](RedrawOnChangeTest& t) {
                       // One step covers only the start of the half second, so the card still lies
                       // over its own centre at {150, 200}. The move is horizontal, which keeps it
                       // well above the button at a height of 700.
                       Engine::Tweens().MoveLocalX(t.card->transform(), 80, 0.5f);
                   },
                   {150, 200},
                   {270, 700}},
        // Glyphs the atlas holds already: a new one changes the atlas and draws everything.
        ChangeCase{"text",
                   [](RedrawOnChangeTest& t) { t.label->text = "101 runs"; },
                   {400, 420},
                   {150, 200}},
        ChangeCase{"colour",
                   [](RedrawOnChangeTest& t) {
                       t.card->color = {0, 1, 0, 1};
                   },
                   {150, 200},
                   {400, 420}}),
    [](const auto& info) { return test_support::RowName(info.param.name); });

TEST_F(RedrawOnChangeTest, APressDrawsTheButtonAndTheScreenRestsOnceItIsOver) {
    UiSystem::Instance().Dispatch(PointerEvent::Down({270, 700}));
    driver->Step();
    EXPECT_TRUE(Inside({270, 700})) << "the pressed look is drawn";
    EXPECT_FALSE(Inside({150, 200}));
    UiSystem::Instance().Dispatch(PointerEvent::Up({270, 700}));
    driver->Step();
    EXPECT_EQ(clicks, 1);
    // The release starts feedback of its own, so the screen may go on changing for some frames;
    // the wait allows it up to 2 seconds to come to rest.
    EXPECT_TRUE(driver->RunUntil([this] { return Stats().unchanged; }, 2.0))
        << "once the press feedback is over, nothing is drawn";
}

}  // namespace
}  // namespace engine::test
