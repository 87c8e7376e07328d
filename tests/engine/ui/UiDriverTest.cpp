// The test driver finds widgets as the game's tests name them and judges visibility as a user
// would see it.
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Checks how the driver looks widgets up, how it tells visible from reachable, and how it counts
// time. The fixture puts two panels on one canvas, each holding a button named "Ok", so the bare
// name is ambiguous and the order of the search shows. The panels do not overlap, which lets a
// test hide or cover one and use the other as a control. SetUp ends with a stepped frame, so the
// tests start from widgets that have been through one.
class UiDriverTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = CanvasObject("Menu");
        panel = Panel(canvas, "Panel", SCREEN_CENTRE, {400, 400})->gameObject();
        // The bold tags are there so that reading "OK" back proves the driver returns text without
        // markup.
        UiFactory::CreateButton(panel, {.name = "Ok", .label = "<b>OK</b>"});
        GameObject* other = Panel(canvas, "Other", {100, 100}, {100, 100})->gameObject();
        UiFactory::CreateButton(other, {.name = "Ok", .label = "Other"});
        driver->Step();
    }
    GameObject* panel = nullptr;
};

// A path need not begin at the canvas, and a bare name held by two objects gives the one created
// first.
TEST_F(UiDriverTest, FindsByPathOrFirstName) {
    EXPECT_EQ(driver->Find("Menu/Panel/Ok")->parent(), panel);
    EXPECT_EQ(driver->Find("Panel/Ok")->parent(), panel);
    EXPECT_EQ(driver->ReadText("Other/Ok"), "Other");
    EXPECT_EQ(driver->ReadText("Ok"), "OK");
    EXPECT_EQ(driver->Find("Menu/Nope"), nullptr);
    EXPECT_FALSE(driver->Click("Menu/Nope"));
}

// The bare name now skips the first "Ok", whose parent is inactive, and lands on the other. A path
// that fits only the inactive one still finds it, but clicking it is refused.
TEST_F(UiDriverTest, ActiveObjectsAreFoundBeforeInactiveOnes) {
    panel->SetActive(false);
    EXPECT_EQ(driver->ReadText("Ok"), "Other");
    EXPECT_EQ(driver->Find("Panel/Ok")->parent(), panel) << "inactive objects are still found";
    EXPECT_FALSE(driver->Click("Panel/Ok"));
}

// `hide` is a plain function pointer, so the lambdas in the table cannot capture and get the panel
// as an argument.
struct VisibilityCase {
    const char* label;
    void (*hide)(GameObject& panel);
};

class VisibilityTable : public UiDriverTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTable, HiddenWidgetIsNotVisible) {
    // Checked before hiding, so that a widget that was never visible cannot pass.
    EXPECT_TRUE(driver->IsVisible("Panel/Ok"));
    GetParam().hide(*panel);
    driver->Step();
    EXPECT_FALSE(driver->IsVisible("Panel/Ok"));
    std::vector<std::string> texts = driver->VisibleTexts();
    // The untouched panel's label must remain, which shows that hiding one panel does not empty
    // the whole list.
    EXPECT_EQ(texts, std::vector<std::string>{"Other"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, VisibilityTable,
    testing::Values(
        VisibilityCase{"inactive", [](GameObject& p) { p.SetActive(false); }},
        VisibilityCase{"faded", [](GameObject& p) { p.AddComponent<CanvasGroup>()->alpha = 0; }},
        VisibilityCase{"scaled_to_nothing",
                       [](GameObject& p) {
                           p.transform()->SetLocalScale({0, 0, 0});
                       }},
        VisibilityCase{"off_screen",
                       [](GameObject& p) {
                           // The screen is 540 wide, so an offset of 2000 puts the 400-wide panel
                           // well past its right edge.
                           p.GetComponent<RectTransform>()->SetAnchoredPosition({2000, 0});
                       }},
        VisibilityCase{"canvas_disabled",
                       [](GameObject& p) {
                           // The canvas is added to the panel itself, beneath the root canvas, so
                           // disabling it leaves the "Other" panel showing.
                           auto* c = p.AddComponent<Canvas>();
                           c->SetEnabled(false);
                       }}),
    [](const testing::TestParamInfo<VisibilityCase>& info) {
        return std::string(info.param.label);
    });

TEST_F(UiDriverTest, CoveredButtonReportsWhereTheClickLanded) {
    int clicks = 0;
    driver->Get<Button>("Panel/Ok")->onClick.AddListener(&clicks, [&clicks] { ++clicks; });
    EXPECT_TRUE(driver->Click("Panel/Ok"));
    // Sort order 10 puts this canvas above the menu, whose order is the default 0, so the
    // full-screen panel takes the second click.
    FullScreen(CanvasObject("Popup", 10), "BlockingPanel");
    EXPECT_FALSE(driver->Click("Panel/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, AWidgetUnderABlockerIsVisibleButNotReachable) {
    GameObject* ok = driver->Find("Panel/Ok");
    EXPECT_TRUE(driver->IsReachable(*ok));
    FullScreen(CanvasObject("Popup", 10), "BlockingPanel");
    driver->Step();
    // Being covered does not count as being hidden here: the first question ignores what lies on
    // top, the second depends on it.
    EXPECT_TRUE(driver->IsVisible(*ok));
    EXPECT_FALSE(driver->IsReachable(*ok));
    panel->SetActive(false);
    EXPECT_FALSE(driver->IsReachable(*ok));
}

TEST_F(UiDriverTest, VisibilityFollowsTheLayoutWithoutAFrameBetween) {
    GameObject* column =
        UiFactory::CreateUiObject(CanvasObject("List"), "Column", RectDef::Stretch());
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    // With both settings off the rows keep their own height of 100 instead of being stretched or
    // squeezed to fit the column.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    for (int i = 0; i < 12; ++i) {
        // The rows are all created at the same spot, so only the layout group can spread them out.
        // No frame is stepped in this test, so the answers must already reflect that layout: Row9
        // starts at 900 on a screen 960 high, and Row10 at 1000.
        UiFactory::CreatePanel(column, {.name = "Row" + std::to_string(i),
                                        .rect = RectDef::At({0, 0}, {0, 0}, {540, 100})});
    }
    EXPECT_TRUE(driver->IsVisible("Row0"));
    EXPECT_TRUE(driver->IsVisible("Row9"));
    EXPECT_FALSE(driver->IsVisible("Row10")) << "the column puts it below the screen";
    column->transform()->SetLocalPosition({0, -1000, 0});
    EXPECT_FALSE(driver->IsVisible("Row0"));
    EXPECT_TRUE(driver->IsVisible("Row11"));
}

TEST_F(UiDriverTest, RunSecondsStepsFixedFrames) {
    int64_t before = Time::frameCount();
    driver->RunSeconds(1);
    EXPECT_EQ(Time::frameCount() - before, 60);
    int frames = 0;
    // The condition turns true on its tenth call, well within the 60 frames of one second. The
    // next call has a condition that never holds, so it runs out of time and returns false.
    EXPECT_TRUE(driver->RunUntil([&frames] { return ++frames == 10; }, 1));
    EXPECT_FALSE(driver->RunUntil([] { return false; }, 0.1));
}

}  // namespace
}  // namespace engine::test
