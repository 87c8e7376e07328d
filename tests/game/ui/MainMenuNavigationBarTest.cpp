// The navigation bar: a tab press closes the screens and marks the tab, the advertising tab's
// notification, and the direct launch into the campaign board.
#include "tests/game/ui/MenuFixture.h"

#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/ui/MainMenuNavigationBar.h"

#include <vector>

namespace shell_test {
namespace {

class MainMenuNavigationBarTest : public MenuFixture {
  protected:
    // The base set-up has to come first, as the bar is looked up in the menu it prepares. A fatal
    // failure here also keeps the test body from running, so the tests can use the bar and its
    // tabs by index without checking again.
    void SetUp() override {
        MenuFixture::SetUp();
        bar = MainMenuNavigationBar::Instance();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->MenuButtons.size(), 5u);
    }
    bool DotShown() const { return bar->MerchAdNotification_Circle->activeSelf(); }

    MainMenuNavigationBar* bar = nullptr;
};

// A menu entered with the two preference keys set before the scene loads.
class MenuEntryTest : public MainMenuNavigationBarTest {
  protected:
    void BeforeMenu() override {
        engine::PlayerPrefs::SetInt("ShowAdvertisingButtonFlash", 1);
        engine::PlayerPrefs::SetInt("GoBackToMerchandiseAdvertising", 1);
    }
};

// The screens are all switched on beforehand, so finding them closed proves that the press did it
// and not the menu's starting state.
TEST_F(MainMenuNavigationBarTest, ATabPressClosesEveryScreenAndMarksOnlyThatTab) {
    for (const auto& screen : bar->AllScreens)
        screen->SetActive(true);
    bar->UpdateButtonSizes(2);
    for (const auto& screen : bar->AllScreens)
        EXPECT_FALSE(screen->activeSelf());
    // Size and icon height change over time; this wait lets them settle before exact values are
    // compared.
    Run(0.15);
    for (size_t i = 0; i < bar->MenuButtons.size(); ++i) {
        // Buttons, icons and names are separate lists matched by index, so position 2 in each
        // belongs to the pressed tab.
        bool selected = i == 2;
        engine::Transform* button = bar->MenuButtons[i]->transform();
        EXPECT_FLOAT_EQ(button->localScale().x, selected ? 1.25f : 1.0f) << i;
        EXPECT_EQ(bar->MenuButtons[i]->GetComponent<engine::Image>()->sprite,
                  selected ? bar->selectedSprite : bar->defaultSprite)
            << i;
        EXPECT_EQ(bar->MenuIcons[i]->color, selected ? MainMenuNavigationBar::ICON_SELECTED
                                                     : MainMenuNavigationBar::ICON_DEFAULT)
            << i;
        EXPECT_FLOAT_EQ(bar->MenuIcons[i]->transform()->localPosition().y,
                        selected ? MainMenuNavigationBar::ICON_RAISED_Y : 0.0f)
            << i;
        EXPECT_EQ(bar->MenuButtonNames[i]->gameObject()->activeSelf(), selected) << i;
    }
}

// The second press comes after 0.03 seconds, while the first tab may still be growing. Its
// unfinished animation must not win over the reset, so tab 1 has to end at plain size with its
// icon down.
TEST_F(MainMenuNavigationBarTest, AQuickSecondPressLeavesTheFirstTabPlain) {
    bar->UpdateButtonSizes(1);
    Run(0.03);
    bar->UpdateButtonSizes(3);
    Run(0.2);
    EXPECT_FLOAT_EQ(bar->MenuButtons[1]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bar->MenuIcons[1]->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(bar->MenuButtons[3]->transform()->localScale().x, 1.25f);
}

TEST_F(MainMenuNavigationBarTest, TheAdvertisingTabHidesTheNotificationAndOthersShowItAgain) {
    // Set after the menu has loaded, so the bar must look at the preference when a tab is pressed,
    // not just at the start.
    engine::PlayerPrefs::SetInt("ShowAdvertisingButtonFlash", 1);
    bar->UpdateButtonSizes(MainMenuNavigationBar::ADVERTISING_TAB);
    EXPECT_FALSE(DotShown());
    EXPECT_FALSE(bar->ShowMerchAdNotification);
    // Leaving the advertising tab brings the dot back because the preference is still 1; visiting
    // the tab hides the dot without using the preference up.
    bar->UpdateButtonSizes(1);
    EXPECT_TRUE(DotShown());
    EXPECT_TRUE(bar->MerchAdNotification_Flash->activeSelf());
    engine::PlayerPrefs::SetInt("ShowAdvertisingButtonFlash", 0);
    bar->UpdateButtonSizes(0);
    EXPECT_FALSE(DotShown()) << "no flash wanted, no dot on any tab";
}

// The counterpart of the entry test below: it pins down the ordinary start, so that the direct
// launch is seen to come from the keys.
TEST_F(MainMenuNavigationBarTest, WithNoKeysTheMenuOpensOnTheHubWithoutTheDot) {
    EXPECT_FALSE(DotShown());
    EXPECT_TRUE(Find("HUBScreen")->activeSelf());
    EXPECT_FALSE(Find("MerchandiseAdScreen")->activeSelf());
}

TEST_F(MenuEntryTest, EnteringWithTheKeysOpensTheCampaignBoardOnceAndLightsTheDot) {
    // The board opened at once and, with no product launched, handed over to the catalogue.
    EXPECT_TRUE(Find("LaunchMerchandiseScreen")->activeSelf()) << "the board opens at once";
    EXPECT_FALSE(Find("MerchandiseAdScreen")->activeSelf());
    EXPECT_FALSE(Find("HUBScreen")->activeSelf());
    // The fallback is 1, so reading 0 means the key was really written back and not just missing.
    // That is what makes the direct launch happen once: the next entry finds 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GoBackToMerchandiseAdvertising", 1), 0);
    EXPECT_FALSE(DotShown()) << "the advertising tab is selected, so its dot is hidden";
}

// However a screen is opened (the tutorial and the buttons open them directly), the bar lights
// the tab of the screen the player is on, and none in the store.
struct OpenedScreen {
    const char* screen;
    int litTab;
};

class OpenedScreenTest : public MainMenuNavigationBarTest,
                         public testing::WithParamInterface<OpenedScreen> {
  protected:
    std::vector<int> LitTabs() const {
        std::vector<int> lit;
        for (size_t i = 0; i < bar->MenuButtons.size(); ++i) {
            if (bar->MenuButtons[i]->GetComponent<engine::Image>()->sprite == bar->selectedSprite)
                lit.push_back(static_cast<int>(i));
        }
        return lit;
    }
};

TEST_P(OpenedScreenTest, TheBarLightsTheOpenScreensTab) {
    const OpenedScreen row = GetParam();
    bar->UpdateButtonSizes(row.litTab == 2 ? 1 : 2);
    Run(0.2);
    engine::GameObject* screen = Find(row.screen);
    ASSERT_NE(screen, nullptr) << row.screen;
    screen->SetActive(true);
    Run(0.2);
    const std::vector<int> expected =
        row.litTab < 0 ? std::vector<int>{} : std::vector<int>{row.litTab};
    EXPECT_EQ(LitTabs(), expected) << row.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OpenedScreenTest,
    testing::Values(OpenedScreen{"HUBScreen", 0}, OpenedScreen{"TeamManagementScreen", 1},
                    OpenedScreen{"TeamAdScreen", 1}, OpenedScreen{"MatchProgression", 2},
                    OpenedScreen{"LaunchMerchandiseScreen", 3},
                    // With nothing launched the catalogue stands in for the board.
                    OpenedScreen{"MerchandiseAdScreen", 4}, OpenedScreen{"IAPScreen", -1}));

// ADVERTISE on the report of a season's last match: the menu opens on the season's end, the
// sponsor choice, and the board waits until the new season has begun.
class SeasonEndEntryTest : public MainMenuNavigationBarTest {
  protected:
    void BeforeMenu() override {
        engine::PlayerPrefs::SetInt("GoBackToMerchandiseAdvertising", 1);
        flags->launchMenuSceneFromMainMenu = false;
        flags->launchMenuSceneFromSponsorSelect = true;
    }
};

TEST_F(SeasonEndEntryTest, TheSeasonsEndComesFirstAndTheBoardWaits) {
    EXPECT_FALSE(Find("MerchandiseAdScreen")->activeSelf());
    EXPECT_FALSE(Find("LaunchMerchandiseScreen")->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GoBackToMerchandiseAdvertising", 0), 1);
}

}  // namespace
}  // namespace shell_test
