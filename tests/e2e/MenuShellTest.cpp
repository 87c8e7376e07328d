// The menu shell played as a user plays it: tabs, the store, the play button, a question that
// blocks the menu until it is answered, the settings, and a screenshot of the real window.
#include "tests/game/ui/MenuFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/GameAssets.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UISoundHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace shell_test {
namespace {

// A screen asking a question through the popup service, as every asker does.
class QuestionAsker : public engine::Component {
  public:
    // Counts runs of the yes callback, so a test can tell a single answer from none or from a
    // repeated one.
    int yes = 0;

    // The callback writes through this, so the component has to be alive when the question is
    // answered.
    void Ask() {
        PopupController::Instance()->Ask(*this,
                                         {.content = "Start the match against India?",
                                          .header = "Season",
                                          .yes = "Play",
                                          .no = "Not yet"},
                                         [this] { ++yes; });
    }
};

class MenuShellTest : public MenuFixture {
  protected:
    // The portal test reads the address straight from ServiceSettings::Find(), so it depends on
    // this load having put the settings among the assets.
    void BeforeMenu() override {
        std::string error;
        ASSERT_TRUE(ServiceSettings::LoadIntoAssets(GameAssets::Folder(), error)) << error;
    }
    // The driver comes after the base SetUp has built what it drives, and one step runs before the
    // test body looks at anything.
    void SetUp() override {
        MenuFixture::SetUp();
        driver = std::make_unique<engine::test::UiDriver>();
        driver->Step();
    }
    // Reverse order of SetUp: the driver goes before the menu under it is taken down.
    void TearDown() override {
        driver.reset();
        MenuFixture::TearDown();
    }

    std::unique_ptr<engine::test::UiDriver> driver;
};

// Indexed by tab number, so the order must follow the tabs: entry 1 is the screen that Tab1 opens.
constexpr const char* MAIN_SCREENS[] = {"HUBScreen", "TeamManagementScreen", "MatchProgression",
                                        "LaunchMerchandiseScreen", "MerchandiseAdScreen"};

TEST_F(MenuShellTest, TheMenuOpensOnTheHubUnderTheTopBarWithFiveTabs) {
    EXPECT_TRUE(driver->IsVisible("TopBar/MoneyButton/MoneyText"));
    EXPECT_EQ(driver->ReadText("MoneyText"), "$0");
    EXPECT_TRUE(driver->IsVisible("FansText"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(driver->IsVisible("NavigationBar/Tab" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(driver->IsVisible("HUBScreen"));
    EXPECT_TRUE(driver->IsVisible("PlayButton"));
    EXPECT_FALSE(driver->IsVisible("IAPScreen"));
    EXPECT_FALSE(driver->IsVisible("DialogBox"));
}

TEST_F(MenuShellTest, EveryTabOpensItsOwnScreen) {
    // No two neighbours in this order show the same screen: the screens seen are 3, 1, 3, 2, 0.
    // Were 4 to follow 3, its handover to screen 3 could not be told from a click that did
    // nothing. The hub comes last because it is already open at the start.
    const int order[] = {3, 1, 4, 2, 0};
    for (int tab : order) {
        std::string name = "Tab" + std::to_string(tab);
        ASSERT_TRUE(driver->Click("NavigationBar/" + name)) << name;
        driver->RunSeconds(0.2);
        // With no product launched the campaign board hands over to the merchandise screen.
        const int shown = tab == 4 ? 3 : tab;
        // All five screens are checked after each click, so one left open behind the new one fails
        // too. For tab 4 only index 3 may be visible, and MerchandiseAdScreen itself must be
        // hidden.
        for (int screen = 0; screen < 5; ++screen) {
            EXPECT_EQ(driver->IsVisible(MAIN_SCREENS[screen]), screen == shown)
                << name << " / " << MAIN_SCREENS[screen];
        }
        EXPECT_TRUE(driver->IsVisible("NavigationBar/" + name + "/Caption")) << name;
    }
}

// The keyboard's way round the menu: Tab reaches the tabs, the arrows run along them, Enter opens
// a screen, and Escape comes home from it.
TEST_F(MenuShellTest, TheKeysReachTheTabsOpenAScreenAndComeHome) {
    engine::KeyboardFocus& keys = engine::UiSystem::Instance().Focus();
    // Gives an empty name when nothing has the focus, so the comparisons below simply fail to
    // match.
    const auto focused = [&keys] {
        engine::Selectable* s = keys.Focused();
        return s ? s->gameObject()->name() : std::string();
    };
    // The bound of 40 presses ends the loop when Tab1 cannot be reached, and the assertion after
    // it then reports where the focus stopped.
    for (int i = 0; i < 40 && focused() != "Tab1"; ++i)
        keys.OnKey(engine::Key::Tab, false);
    ASSERT_EQ(focused(), "Tab1") << "Tab reaches the tabs";
    keys.OnKey(engine::Key::Right, false);
    EXPECT_EQ(focused(), "Tab2") << "the arrows run along the tabs";
    // Back from Tab2 to Tab1, so that Enter opens TeamManagementScreen, the screen of tab 1.
    keys.OnKey(engine::Key::Left, false);
    keys.OnKey(engine::Key::Enter, false);
    driver->RunSeconds(0.3);
    EXPECT_TRUE(driver->IsVisible("TeamManagementScreen"));
    keys.OnKey(engine::Key::Escape, false);
    driver->RunSeconds(0.3);
    EXPECT_TRUE(driver->IsVisible("HUBScreen")) << "Escape on a screen comes home";
    EXPECT_FALSE(driver->IsVisible("TeamManagementScreen"));
    EXPECT_FALSE(driver->IsVisible("ConfirmationBox")) << "only the hub asks to quit";
}

TEST_F(MenuShellTest, MoneyAndFansOpenTheStoreAndThePlayButtonTheSeason) {
    ASSERT_TRUE(driver->Click("MoneyButton"));
    // No time is run between the click and this check, so the store has to be up by the time Click
    // returns.
    EXPECT_TRUE(driver->IsVisible("IAPScreen"));
    EXPECT_FALSE(driver->IsVisible("HUBScreen"));
    // Leaves the store for another screen first, so the fans button has to open it again and from
    // somewhere other than the hub.
    ASSERT_TRUE(driver->Click("NavigationBar/Tab2"));
    ASSERT_TRUE(driver->Click("FansButton"));
    EXPECT_TRUE(driver->IsVisible("IAPScreen"));
    EXPECT_FALSE(driver->IsVisible("MatchProgression"));
    // The play button is pressed from the hub, and it leads to the same screen as Tab2.
    ASSERT_TRUE(driver->Click("NavigationBar/Tab0"));
    ASSERT_TRUE(driver->Click("PlayButton"));
    EXPECT_TRUE(driver->IsVisible("MatchProgression"));
    ASSERT_TRUE(driver->Click("NavigationBar/Tab0"));
    ASSERT_TRUE(driver->Click("HUBScreen/BusinessMerchandise"));
    EXPECT_TRUE(driver->IsVisible("LaunchMerchandiseScreen"));
    EXPECT_FALSE(driver->IsVisible("HUBScreen"));
}

TEST_F(MenuShellTest, AQuestionCoversTheMenuUntilItIsAnswered) {
    auto* asker = engine::GameObject::Create("SeasonScreen")->AddComponent<QuestionAsker>();
    asker->Ask();
    driver->RunSeconds(0.3);
    EXPECT_TRUE(driver->IsVisible("ConfirmationBox"));
    EXPECT_EQ(driver->ReadText("PositiveButton"), "Play");
    // Click returns false when the press does not reach its target, which is the expected result
    // while the question is up.
    EXPECT_FALSE(driver->Click("NavigationBar/Tab1")) << "the blocker takes the press";
    ASSERT_TRUE(driver->Click("PositiveButton"));
    driver->RunSeconds(0.4);
    EXPECT_EQ(asker->yes, 1);
    EXPECT_FALSE(driver->IsVisible("ConfirmationBox"));
    // The same click that was refused above now lands, which shows that the blocker went away with
    // the box.
    EXPECT_TRUE(driver->Click("NavigationBar/Tab1"));
}

TEST_F(MenuShellTest, AMessageIsReadAndClosedWithItsButton) {
    popup->DisplayDialogMessage("Not enough money.", false, "Sorry!");
    driver->RunSeconds(0.3);
    EXPECT_EQ(driver->ReadText("DialogHeader"), "Sorry!");
    EXPECT_EQ(driver->ReadText("DialogMessage"), "Not enough money.");
    EXPECT_FALSE(driver->IsVisible("StoreButton"));
    ASSERT_TRUE(driver->Click("CloseButton"));
    driver->RunSeconds(0.4);
    EXPECT_FALSE(driver->IsVisible("DialogBox"));
    // The panel is checked apart from the box, since a panel left behind would go on covering the
    // menu after the message had gone.
    EXPECT_FALSE(driver->IsVisible("BlockingPanel"));
}

// Each switch says what it is in words as well as by its face, and each volume steps in tenths
// within its bounds, kept in the preferences.
TEST_F(MenuShellTest, TheSettingsShowEachSwitchAndVolumeInWords) {
    ASSERT_TRUE(driver->Click("SettingsButton"));
    driver->RunSeconds(0.3);
    ASSERT_TRUE(driver->IsVisible("SettingsPanel"));
    // Passed as the default to GetInt, so a key that was never written reads differently from a
    // stored 0, which means off or silent.
    constexpr int NOT_STORED = -1;
    // One row: click press the given number of times, then label must read shows and key must hold
    // stored. A null press goes with times 0, so the click loop never sees it.
    struct Step {
        const char* press;
        int times;
        const char* label;
        std::string shows;
        // Not necessarily the pressed control's own key: the last row switches fullscreen and
        // checks that the music volume is still 1.
        const char* key;
        int stored;
    };
    // The rows run in order on one menu, each starting where the last one stopped. Effects volume
    // goes from 100% down three steps to 70%, stored as 7, then up five and stops at 100%, stored
    // as 10. Music goes down twelve, stops at 0%, and one step up gives 10%. The VFX keys hold the
    // music settings.
    const Step steps[] = {
        {nullptr, 0, "SfxToggle/Label", "\u266A ON", "SFX", NOT_STORED},
        {nullptr, 0, "MusicToggle/Label", "\u266B ON", "VFX", NOT_STORED},
        {nullptr, 0, "FullscreenToggle/Label", "OFF", "SFXVolume", NOT_STORED},
        {"SfxToggle", 1, "SfxToggle/Label", "\u266A OFF", "SFX", 0},
        {"MusicToggle", 2, "MusicToggle/Label", "\u266B ON", "VFX", 1},
        {"SfxVolumeDown", 3, "SfxVolumeLevel", "Volume 70%", "SFXVolume", 7},
        {"SfxVolumeUp", 5, "SfxVolumeLevel", "Volume 100%", "SFXVolume", 10},
        {"MusicVolumeDown", 12, "MusicVolumeLevel", "Volume 0%", "VFXVolume", 0},
        {"MusicVolumeUp", 1, "MusicVolumeLevel", "Volume 10%", "VFXVolume", 1},
        {"FullscreenToggle", 1, "FullscreenToggle/Label", "ON", "VFXVolume", 1},
    };
    for (const Step& step : steps) {
        // Every click must land, even past a bound: the last two of the twelve presses on
        // MusicVolumeDown change nothing but still have to be taken.
        for (int i = 0; i < step.times; ++i)
            ASSERT_TRUE(driver->Click(step.press)) << step.press;
        driver->Step();
        // Names the row in a failure message. A std::string must not be built from a null pointer,
        // hence the words for rows without a press.
        const std::string what = step.press ? step.press : "at the start";
        EXPECT_EQ(driver->ReadText(step.label), step.shows) << what;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(step.key, NOT_STORED), step.stored) << what;
    }
    // The fourth row left the effects switched off and no later row touches them, so the off
    // sprite is the one expected.
    auto* sfx = driver->Get<UISoundHandler>("SfxToggle");
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->selfSprite->sprite, sfx->soundOffSprite) << "the face agrees with the words";
    int loops = 0;
    // The music is told from other sounds by its looping. Its volume of 0.1 is the single step up
    // from zero in the last music row.
    for (const auto& voice : audio().PlayingVoices()) {
        if (voice.loop) {
            ++loops;
            EXPECT_FLOAT_EQ(voice.volume, 0.1f) << voice.clipName << " follows the music volume";
        }
    }
    EXPECT_EQ(loops, 1) << "the menu music plays";
    EXPECT_TRUE(app->platform().IsFullscreen());
    // The last row turned fullscreen on; this second press shows that the switch also works the
    // other way.
    ASSERT_TRUE(driver->Click("FullscreenToggle"));
    EXPECT_FALSE(app->platform().IsFullscreen());
}

TEST_F(MenuShellTest, TheSettingsSwitchSoundAndOpenThePortal) {
    ASSERT_TRUE(driver->Click("SettingsButton"));
    driver->RunSeconds(0.3);
    ASSERT_TRUE(driver->IsVisible("SettingsPanel"));
    ASSERT_TRUE(driver->Click("SfxToggle"));
    // The default is 1, so a key that was never written fails here; only a stored 0 passes.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 0);
    ASSERT_TRUE(driver->Click("MusicToggle"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VFX", 1), 0);
    ASSERT_TRUE(driver->Click("PortalButton"));
    // The cast is unchecked and holds because these tests run on the headless platform, which
    // keeps a list of the addresses it was asked to open.
    const auto& opened = static_cast<engine::HeadlessPlatform&>(app->platform()).OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ServiceSettings::Find()->portalAddress);
    ASSERT_TRUE(driver->Click("SettingsDone"));
    driver->RunSeconds(0.3);
    EXPECT_FALSE(driver->IsVisible("SettingsPanel"));
}

TEST_F(MenuShellTest, TheSimulationIsAskedForAndEachAnswerClosesTheQuestion) {
    ASSERT_TRUE(driver->Click("SettingsButton"));
    driver->RunSeconds(0.3);
    ASSERT_TRUE(driver->Click("SimulationButton"));
    driver->RunSeconds(0.3);
    ASSERT_TRUE(driver->IsVisible("ConfirmationBox"));
    EXPECT_EQ(driver->ReadText("NegativeButton"), "Stay");
    ASSERT_TRUE(driver->Click("NegativeButton"));
    driver->RunSeconds(0.4);
    EXPECT_FALSE(driver->IsVisible("ConfirmationBox"));
    // The button is pressed again without reopening the settings, so declining must have left them
    // open and usable.
    ASSERT_TRUE(driver->Click("SimulationButton"));
    driver->RunSeconds(0.3);
    // Created after the Stay answer, so the line looked for below belongs to the Play answer.
    LogCapture log;
    ASSERT_TRUE(driver->Click("PositiveButton"));
    driver->RunSeconds(0.4);
    EXPECT_FALSE(driver->IsVisible("ConfirmationBox"));
    EXPECT_TRUE(log.Has("No scene manager to open the simulation"))
        << "the answer went on to load the simulation";
}

// How much of a region of the picture is bright text or icon ink, and whether it varies at all.
struct RegionStats {
    int bright = 0;
    int total = 0;
    bool varied = false;
};

// Takes a region in UI units and tightly packed rows of four-byte pixels. The letterbox gives the
// scale and offset: with a box at x 0 that is twice UI_WIDTH wide, a region from 10 to 30 covers
// pixel columns 20 up to but not including 60. A region without area leaves total at 0 and varied
// false.
RegionStats Inspect(const unsigned char* pixels, int width, int height, engine::Rect ui) {
    engine::Viewport box = engine::Viewport::Letterbox(width, height);
    float scale = static_cast<float>(box.w) / engine::UI_WIDTH;
    int x0 = box.x + static_cast<int>(ui.x * scale), y0 = box.y + static_cast<int>(ui.y * scale);
    int x1 = box.x + static_cast<int>(ui.Right() * scale);
    int y1 = box.y + static_cast<int>(ui.Bottom() * scale);
    RegionStats stats;
    const unsigned char* first = pixels + (static_cast<size_t>(y0) * width + x0) * 4;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            ++stats.total;
            // All three channels must exceed 200, so a light grey of 201, 201, 201 counts and a
            // yellowish 255, 255, 200 does not.
            if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                ++stats.bright;
            // Compared with the region's top left pixel; alpha is left out, so only a difference
            // in colour counts.
            if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2])
                stats.varied = true;
        }
    }
    return stats;
}

// A name that is not found gives an empty rectangle. Inspect then counts nothing, and the
// brightness checks fail as 0 > 0 rather than the test crashing.
engine::Rect Bounds(const char* name) {
    engine::GameObject* object = MenuFixture::Find(name);
    return object ? object->GetComponent<engine::RectTransform>()->WorldBounds() : engine::Rect{};
}

class MenuScreenshotTest : public testing::Test {
  protected:
    // This test builds its own application instead of using MenuFixture, so engine state and
    // assets left by earlier tests in the process are cleared first.
    void SetUp() override {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }
};

TEST_F(MenuScreenshotTest, TheWindowShowsTheTopBarMoneyAndTheTabBar) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                ("crease-menu-shot-" + std::to_string(getpid()));
    // A picture left by an earlier run under the same process number must not pass for this one.
    std::filesystem::remove_all(dir);
    engine::LaunchOptions options;
    options.dataDir = dir.string();
    options.screenshotFile = (dir / "menu.png").string();
    // Once the curtain has opened.
    options.screenshotAt = 2.0;
    options.frames = 5000;
    auto app = std::make_unique<engine::Application>(options);
    // Without a window a screenshot cannot be taken, and the start says so.
    bool initialised = app->Initialise();
    // Only a failure to set up the screenshot skips the test; any other failed start goes on to
    // the assertion and fails.
    if (!initialised && app->failure() == engine::Application::StartFailure::Screenshot)
        GTEST_SKIP() << "no window could be opened";
    ASSERT_TRUE(initialised);
    MenuFixture::BootFlags();
    // Set before the scene is loaded, so the menu is built for a player who has finished the
    // tutorial.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    TopBarController::Instance()->SetMoneyString("1.5\n <size=-10>Million");
    TopBarController::Instance()->SetFansString("51\n <size=-10>Thousand");
    EXPECT_EQ(app->Run(), 0);

    int width = 0, height = 0, channels = 0;
    // The final 4 makes the loader deliver four channels whatever the file holds, which is the
    // stride Inspect steps by.
    unsigned char* pixels =
        stbi_load(options.screenshotFile.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << options.screenshotFile;
    // The bounds come from live scene objects, so they are read before the application is reset;
    // the checks afterwards need only the collected counts.
    RegionStats money = Inspect(pixels, width, height, Bounds("MoneyText"));
    RegionStats tabs = Inspect(pixels, width, height, Bounds("NavigationBar"));
    RegionStats whole = Inspect(pixels, width, height, {0, 0, engine::UI_WIDTH, engine::UI_HEIGHT});
    stbi_image_free(pixels);
    app.reset();
    engine::AssetDatabase::Clear();
    EXPECT_TRUE(whole.varied) << "a blank frame";
    // More than a fiftieth must be bright: a region of 10000 pixels needs at least 201.
    EXPECT_GT(money.bright, money.total / 50) << "the money text is not drawn";
    EXPECT_TRUE(tabs.varied);
    // The bar is mostly background, so a hundredth is enough here: of 20000 pixels, at least 201
    // must be bright.
    EXPECT_GT(tabs.bright, tabs.total / 100) << "the tab icons are not drawn";
}

}  // namespace
}  // namespace shell_test
