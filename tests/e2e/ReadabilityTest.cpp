// The menu as a laptop of 1366 x 768 shows it full screen: every label on every tab and in the
// settings is at least 12 pixels high as drawn, inside the window, and no sentence of ours is
// cut short; the muted text stands out from the grounds it sits on by the contrast that readers
// with low vision need.
#include "tests/e2e/LabelChecks.h"
#include "tests/game/ui/MenuFixture.h"

#include "engine/platform/Letterbox.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/GameAssets.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace shell_test {
namespace {

constexpr float SMALLEST_PIXELS = 12;
constexpr double LEAST_CONTRAST = 4.5;

// WCAG's relative luminance of a colour's sRGB channels.
double Luminance(const engine::Color& color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ReadabilityTest : public MenuFixture {
  protected:
    void BeforeMenu() override {
        std::string error;
        ASSERT_TRUE(ServiceSettings::LoadIntoAssets(GameAssets::Folder(), error)) << error;
        // Shrinking stops at the floor of the window's pixels, as it does when drawn there.
        engine::UiSystem::Instance().SetPixelsPerUnit(engine::Letterbox({1366, 768}).Scale());
    }
    void TearDown() override {
        engine::UiSystem::Instance().SetPixelsPerUnit(1);
        MenuFixture::TearDown();
    }
};

TEST_F(ReadabilityTest, EveryMenuLabelReadsAt1366x768) {
    engine::test::UiDriver driver;
    driver.Step();
    const float scale = engine::Letterbox({1366, 768}).Scale();
    const char* screens[] = {"NavigationBar/Tab0", "NavigationBar/Tab1", "NavigationBar/Tab2",
                             "NavigationBar/Tab3", "NavigationBar/Tab4", "MoneyButton",
                             "NavigationBar/Tab0", "SettingsButton"};
    int labels = 0;
    for (const char* screen : screens) {
        ASSERT_TRUE(driver.Click(screen)) << screen;
        driver.RunSeconds(0.5);
        for (const std::string& fault : e2e::LabelFaults(driver, scale, SMALLEST_PIXELS))
            ADD_FAILURE() << screen << ": " << fault;
        labels += static_cast<int>(driver.VisibleTexts().size());
    }
    EXPECT_GT(labels, 50) << "the screens showed their labels";
    for (const std::string& cut : e2e::CutSentences())
        ADD_FAILURE() << "a panel not opened here: " << cut;
}

TEST(ReadabilityColours, MutedTextStandsOutFromEveryGroundItSitsOn) {
    const struct {
        const char* name;
        engine::Color ground;
    } grounds[] = {
        {"screen top", Theme::BACKGROUND_TOP},
        {"screen bottom", Theme::BACKGROUND_BOTTOM},
        {"card top", Theme::CARD_TOP},
        {"card bottom", Theme::CARD_BOTTOM},
        {"card inset", Theme::CARD_INSET},
        {"bar", Theme::BAR},
        {"pill", Theme::PILL},
    };
    for (const engine::Color& text : {Theme::TEXT_MUTED, Theme::TEXT_SOFT, Theme::TEXT}) {
        for (const auto& ground : grounds) {
            EXPECT_GE(Contrast(text, ground.ground), LEAST_CONTRAST)
                << "text " << text.r << "," << text.g << "," << text.b << " on " << ground.name;
        }
    }
}

}  // namespace
}  // namespace shell_test
