// Which screen "Menu" opens on, decided by the launch flags on every arrival.
#include "tests/game/ui/MenuFixture.h"

#include "game/business/AdCampaignRewardHandler.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/boot/MenuArrival.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/tutorials/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets the launch flags, lets the fixture open the menu and checks which screen is showing.
// BeforeMenu builds an object that outlives scene loads and carries the ScenesManager and
// MenuArrival, so both exist when the menu arrives. One suite runs a table of flags against three
// screens, and the other checks that the tutorial flag starts the tutorial.
struct Arrival {
    const char* name;
    bool mainMenu;
    bool sponsorSelect;
    bool tutorial;
    const char* openScreen;
};

class MenuArrivalTest : public shell_test::MenuFixture,
                        public testing::WithParamInterface<Arrival> {
  protected:
    void BeforeMenu() override {
        engine::GameObject* keeper = engine::GameObject::Create("Scenes");
        // The object is made before the menu scene, so without this the scene load would destroy
        // it along with its components.
        engine::DontDestroyOnLoad(keeper);
        keeper->AddComponent<BrevaneUtils::System::ScenesManager>();
        keeper->AddComponent<MenuArrival>();
        earnings = keeper->AddComponent<AdCampaignRewardHandler>();
        // The flags are set before the menu opens, as the screen is chosen on arrival.
        flags->launchMenuSceneFromMainMenu = GetParam().mainMenu;
        flags->launchMenuSceneFromSponsorSelect = GetParam().sponsorSelect;
        flags->enableTutorial = GetParam().tutorial;
    }
    AdCampaignRewardHandler* earnings = nullptr;
};

TEST_P(MenuArrivalTest, OpensTheScreenItsFlagsAskForAndStartsTheEarnings) {
    const std::vector<std::string> screens = {"HUBScreen", "SponsorSelection", "TeamSelection"};
    for (const std::string& screen : screens) {
        engine::GameObject* panel = Find(screen);
        ASSERT_NE(panel, nullptr) << screen;
        // Each screen is compared both ways, so a second screen left open fails as surely as the
        // right one staying closed.
        EXPECT_EQ(panel->activeInHierarchy(), screen == GetParam().openScreen) << screen;
    }
    // Expected in every row, whichever flags are set.
    EXPECT_TRUE(earnings->startUpdateCycle);
}

// The first row sets both screen flags, and the main menu wins. The second also asks for the
// tutorial, and the hub still opens.
INSTANTIATE_TEST_SUITE_P(
    Flags, MenuArrivalTest,
    testing::Values(Arrival{"MainMenuWinsOverSponsors", true, true, false, "HUBScreen"},
                    Arrival{"MainMenuOnly", true, false, true, "HUBScreen"},
                    Arrival{"SponsorsOnly", false, true, false, "SponsorSelection"},
                    Arrival{"NoneShowsTheSceneDefaults", false, false, false, "TeamSelection"}),
    [](const testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

class MenuTutorialArrivalTest : public shell_test::MenuFixture {
  protected:
    void BeforeMenu() override {
        engine::GameObject* keeper = engine::GameObject::Create("Scenes");
        engine::DontDestroyOnLoad(keeper);
        keeper->AddComponent<BrevaneUtils::System::ScenesManager>();
        keeper->AddComponent<MenuArrival>();
        // With both screen flags off, the tutorial flag acts alone.
        flags->launchMenuSceneFromMainMenu = false;
        flags->launchMenuSceneFromSponsorSelect = false;
        flags->enableTutorial = true;
    }
};

TEST_F(MenuTutorialArrivalTest, TheTutorialFlagStartsTheTutorialFromItsFirstLevel) {
    auto* tutorial =
        engine::FindObjectOfType<BrevaneUtils::System::Tutorials::TutorialManager>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->gameObject()->activeInHierarchy());
    EXPECT_EQ(tutorial->tutorialLevelIndex, 0);
    EXPECT_FALSE(tutorial->isTutorialCompleted);
}

}  // namespace
