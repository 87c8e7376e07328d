// Screenshots of the real window for the team care screen, the house ad and the store: each is
// drawn, with ink where its main parts are. The pictures stay in the test's temporary folder.
#include "tests/e2e/MenuShot.h"
#include "tests/game/ui/MenuFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AdsSceneSetup.h"
#include "game/scenes/HouseAdOverlayBuilder.h"
#include "game/scenes/TeamManagementScreenBuilder.h"
#include "game/services/HouseAdOverlay.h"
#include "game/services/IAPManager.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/MainMenuNavigationBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace shell_test {
namespace {

// Draws one screen in a real window, reads back the PNG written during the run and counts
// near-white pixels inside the rectangle of one named object. Each Shot gives the picture's name,
// the callback that brings the screen up and the object to look at. The test loads the menu, puts
// a Club into it, hands the callback to ShowLater and only then runs the application. The object's
// rectangle comes from the live scene after the run, so picture and layout belong to the same
// moment.
struct Ink {
    int bright = 0;
    int total = 0;
};

// Turns a rectangle in UI units into image pixels through the letterboxed area: with a box twice
// UI_WIDTH wide that starts at x 40, UI x 100 becomes pixel 240. The one scale serves both axes.
Ink Inspect(const unsigned char* pixels, int width, int height, engine::Rect ui) {
    engine::Viewport box = engine::Viewport::Letterbox(width, height);
    float scale = static_cast<float>(box.w) / engine::UI_WIDTH;
    int x0 = box.x + static_cast<int>(ui.x * scale), y0 = box.y + static_cast<int>(ui.y * scale);
    int x1 = box.x + static_cast<int>(ui.Right() * scale);
    int y1 = box.y + static_cast<int>(ui.Bottom() * scale);
    Ink ink;
    // Clamped to the image, so a rectangle wholly outside it leaves total at 0, which the test
    // reports as not on screen.
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            // Four bytes a pixel, as the test asks stbi_load for four channels. The cast comes
            // before the multiplication so that the offset is not computed in int.
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            ++ink.total;
            // Every colour channel must pass 200, so strong colours do not count: 255, 230, 40
            // fails on its blue.
            if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                ++ink.bright;
        }
    }
    return ink;
}

// A club of eleven, two of them hurt, kept in the test.
struct Club {
    Overseer user;
    Team team;
    // Held by pointer, so the addresses given to the team stay good while the vector grows.
    std::vector<std::unique_ptr<Player>> players;

    // The manager gets the address of this struct's own overseer, so the Club must outlive the run
    // that draws it.
    void Enter() {
        engine::GameObject::Create("Club")->AddComponent<OverseerManager>()->playerOverseer = &user;
        user.controlMode = ControlMode::Player;
        user.assignedTeam = &team;
        user.money.AddToEconomy(mpz_class("250000000"));
        const char* names[] = {"Arjun Rao",    "Vikram Sethi", "Kabir Das",  "Rohan Mehta",
                               "Ishan Kapoor", "Dev Malhotra", "Aarav Nair", "Sameer Joshi",
                               "Karan Bedi",   "Nikhil Sen",   "Tarun Gill"};
        // The names above must number at least PLAYING_XI_LIMIT. Performance climbs by 6 a player,
        // from 30 to 90 for the eleventh, and confidence by 4 from each player's own minimum, so
        // the rows differ.
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i) {
            auto& player = players.emplace_back(std::make_unique<Player>());
            player->playerName = names[i];
            player->playerPerformance = 30.0f + static_cast<float>(i * 6);
            player->InitialiseForBoot();
            player->playerCurrentConfidence =
                static_cast<float>(player->GetMinimumValueOfConfidenceRange() + 4 * i);
            team.AddToPlayingXI(player.get());
        }
        players[1]->injuryLevel = PlayerInjuryLevel::LevelTwo;
        players[5]->injuryLevel = PlayerInjuryLevel::LevelThree;
        // Replaces the value the loop gave, so one player stands at the very top of his range.
        players[9]->playerCurrentConfidence =
            static_cast<float>(players[9]->GetMaximumValueOfConfidenceRange());
    }
};

struct Shot {
    const char* name;
    std::function<void()> show;
    const char* inked;
};

void PressTab(int tab) {
    MainMenuNavigationBar::Instance()->MenuButtons[static_cast<size_t>(tab)]->onClick.Invoke();
}

// Depth first, the object itself before its children, so the first match in child order wins.
engine::GameObject* FindUnder(engine::GameObject& object, const std::string& name) {
    if (object.name() == name)
        return &object;
    for (const auto& child : object.children()) {
        if (engine::GameObject* found = FindUnder(*child, name))
            return found;
    }
    return nullptr;
}

// In the menu, or on the house ad's canvas, which is kept across loads.
engine::Rect Bounds(const char* name) {
    engine::GameObject* object = MenuFixture::Find(name);
    auto* overlay = engine::FindObjectOfType<HouseAdOverlay>(true);
    if (!object && overlay)
        object = FindUnder(*overlay->gameObject(), name);
    // An unknown name gives an empty rectangle, so the test fails with the object's name instead
    // of crashing.
    return object ? object->GetComponent<engine::RectTransform>()->WorldBounds() : engine::Rect{};
}

class CareScreenshotTest : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }
};

TEST_P(CareScreenshotTest, TheScreenIsDrawnWithItsParts) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
    const Shot& shot = GetParam();
    const engine::LaunchOptions options = MenuShotOptions("care", shot.name);
    auto app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Initialise());
    if (app->IsHeadless())
        GTEST_SKIP() << "no window could be opened";
    std::string error;
    // Must come before AddAdsManager, which takes its ads from the settings loaded here.
    ASSERT_TRUE(ServiceSettings::LoadIntoAssets(CREASE_ASSET_DIR, error)) << error;
    MenuFixture::BootFlags();
    AdsSceneSetup::AddAdsManager(ServiceSettings::Find()->ads);
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    Club club;
    club.Enter();
    engine::GameObject::Create("ShowLater")->AddComponent<ShowLater>()->show = shot.show;
    EXPECT_EQ(app->Run(), 0);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        stbi_load(options.screenshotFile.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << options.screenshotFile;
    const engine::Rect at = Bounds(shot.inked);
    Ink ink = Inspect(pixels, width, height, at);
    stbi_image_free(pixels);
    // The application goes while the club is still in scope, so its teardown cannot meet a dead
    // overseer.
    app.reset();
    engine::AssetDatabase::Clear();
    EXPECT_GT(ink.total, 0) << shot.inked << " is not on screen: " << at.x << "," << at.y << " "
                            << at.w << "x" << at.h;
    // More than one pixel in 200 must be bright: over 100 for an area of 20000. Below 200 pixels
    // the division gives 0, so a single one is enough.
    EXPECT_GT(ink.bright, ink.total / 200) << shot.inked << " shows no text";
}

INSTANTIATE_TEST_SUITE_P(
    Care, CareScreenshotTest,
    testing::Values(
        Shot{"team", [] { PressTab(1); }, TeamManagementScreenBuilder::CONFIDENCE_LIST},
        Shot{"ad", [] { engine::FindObjectOfType<HouseAdOverlay>(true)->Show({}); },
             HouseAdOverlayBuilder::LINE},
        Shot{"store",
             [] { MenuFixture::Find("IAPScreen")->GetComponent<IAPManager>()->ShowMoneyPanel(); },
             "Pack9"}),
    [](const testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
