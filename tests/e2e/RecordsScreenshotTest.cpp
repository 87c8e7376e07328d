// Screenshots of the real window for the records screen and each page of a scorecard, opened
// from the season screen's RECORDS button on a club with kept matches: each is drawn, with ink
// where its main part is. The pictures stay in the test's temporary folder.
#include "tests/e2e/KeptMatch.h"
#include "tests/e2e/MenuShot.h"
#include "tests/game/ui/MenuFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/season/RecordsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace shell_test {
namespace {

using Names = RecordsScreenNames;

// Any pixel brighter than the cards and the backdrop: text, lines, bars and the field.
int LitPixels(const unsigned char* pixels, int width, int height, engine::Rect ui) {
    // The rectangle is in interface units and the picture in pixels. If the box is half as wide as
    // UI_WIDTH, the scale is 0.5 and an x of 100 lands 50 pixels right of the box's left edge.
    engine::Viewport box = engine::Viewport::Letterbox(width, height);
    float scale = static_cast<float>(box.w) / engine::UI_WIDTH;
    int x0 = box.x + static_cast<int>(ui.x * scale), y0 = box.y + static_cast<int>(ui.y * scale);
    int x1 = box.x + static_cast<int>(ui.Right() * scale);
    int y1 = box.y + static_cast<int>(ui.Bottom() * scale);
    int lit = 0;
    // Clamping to the picture keeps the reads inside the buffer when the part reaches past an
    // edge; a part wholly outside counts 0.
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            // Four bytes a pixel, which holds because the caller asks stbi_load for four channels.
            // The cast comes first so the product is worked out in size_t and not in int.
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            // The brightest channel decides, so a strong colour counts as well as white: (200, 30,
            // 30) is lit, while an even grey of 150 is not. Alpha is left out.
            if (std::max({p[0], p[1], p[2]}) > 150)
                ++lit;
        }
    }
    return lit;
}

// One picture to take. The name serves both the screenshot options and the test's own name, so it
// must be unique and made of characters gtest allows.
struct Shot {
    const char* name;
    // Run once the menu has arrived: opens what the picture shows.
    std::function<void()> show;
    // The object whose bounds are searched for lit pixels once the picture is taken.
    const char* inked;
};

// Calls the button's handlers directly, without a pointer, so nothing lying over the button can
// stop it. The menu scene must be loaded, as the found object is used unchecked.
void PressRecords() {
    MenuFixture::Find(SeasonScreenNames::RECORDS)->GetComponent<engine::Button>()->onClick.Invoke();
}

RecordsScreen* Records() {
    return engine::FindObjectOfType<RecordsScreen>(true);
}

// The order matters: the records are opened first, the card is opened from them, and only then is
// its page chosen. The numbers must name one of the matches the test writes to the records file.
void OpenCard(ScorecardScreen::Page page) {
    PressRecords();
    Records()->OpenScorecard(3, 2);
    engine::FindObjectOfType<ScorecardScreen>(true)->ShowPage(page);
}

class RecordsScreenshotTest : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        // The engine's state and the assets are shared by the whole process, so each case clears
        // what the one before it left.
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }
};

TEST_P(RecordsScreenshotTest, TheScreenIsDrawnWithItsParts) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY is treated like an unset one: without a display there is no window to
    // photograph.
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
    const Shot& shot = GetParam();
    const engine::LaunchOptions options = MenuShotOptions("records", shot.name);
    auto app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Initialise());
    // Initialise can succeed without a window, so this is asked separately and skips the case
    // instead of failing it.
    if (app->IsHeadless())
        GTEST_SKIP() << "no window could be opened";
    std::string error;
    // The matches are written before the menu scene is loaded, so they are on disk by the time the
    // records screen is opened.
    ASSERT_TRUE(
        RecordsFile((std::filesystem::path(options.dataDir) / RecordsFile::FILE_NAME).string())
            .Write({KeptMatch(1), KeptMatch(2), KeptMatch(3)}, error))
        << error;
    MenuFixture::BootFlags();
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    // The opening step is handed to a component, because it has to happen while Run is going,
    // after the menu has arrived.
    engine::GameObject::Create("ShowLater")->AddComponent<ShowLater>()->show = shot.show;
    EXPECT_EQ(app->Run(), 0);
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the PNG holds; `channels` receives the file's
    // own count and is not used.
    unsigned char* pixels =
        stbi_load(options.screenshotFile.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << options.screenshotFile;
    // The scene is still there after Run, so the part is measured as it was laid out for the
    // picture. This has to come before the application is reset.
    engine::GameObject* part = MenuFixture::Find(shot.inked);
    ASSERT_NE(part, nullptr) << shot.inked;
    const engine::Rect at = part->GetComponent<engine::RectTransform>()->WorldBounds();
    const int lit = LitPixels(pixels, width, height, at);
    stbi_image_free(pixels);
    app.reset();
    engine::AssetDatabase::Clear();
    // The threshold keeps a few stray bright pixels from passing for content: a solid block of 10
    // by 20 is exactly 200 and still fails.
    EXPECT_GT(lit, 200) << shot.inked << " is blank: " << at.x << "," << at.y << " " << at.w << "x"
                        << at.h;
}

// The first three cases look for ink in the records page, the other five in the scorecard page.
// "seasons" only presses the button, so it takes the records screen as it opens.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsScreenshotTest,
    testing::Values(
        Shot{"seasons", [] { PressRecords(); }, Names::RECORDS_PAGE},
        Shot{"careers",
             [] {
                 PressRecords();
                 Records()->ShowPage(RecordsScreen::Page::Careers);
             },
             Names::RECORDS_PAGE},
        Shot{"club",
             [] {
                 PressRecords();
                 Records()->ShowPage(RecordsScreen::Page::ClubRecords);
             },
             Names::RECORDS_PAGE},
        Shot{"batting", [] { OpenCard(ScorecardScreen::Page::Batting); }, Names::SCORECARD_PAGE},
        Shot{"bowling", [] { OpenCard(ScorecardScreen::Page::Bowling); }, Names::SCORECARD_PAGE},
        Shot{"worm", [] { OpenCard(ScorecardScreen::Page::Worm); }, Names::SCORECARD_PAGE},
        Shot{"manhattan", [] { OpenCard(ScorecardScreen::Page::Manhattan); },
             Names::SCORECARD_PAGE},
        Shot{"wagon", [] { OpenCard(ScorecardScreen::Page::WagonWheel); }, Names::SCORECARD_PAGE}),
    [](const testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
