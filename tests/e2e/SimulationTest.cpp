// The developer simulation opened as a player opens it, from the settings: its screen under the
// club's top bar, campaigns that go on paying while it is open, and the way back to the menu.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SimulationScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::GameSession;
using Names = SimulationSceneNames;

bool InScene(const char* name) {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == name;
}

// A campaign paying the club's money again every second for the next hour, as a bought one
// registers itself: enough to show on the bar.
void RunACampaign() {
    Overseer* user = OverseerManager::UserOverseer();
    ASSERT_TRUE(user && user->merchandiseManager &&
                !user->merchandiseManager->entireMerchandiseList.empty());
    BrevaneUtils::Boilerplates::Money perSecond;
    perSecond.AddToEconomy(user->money);
    AdCampaignRewardHandler::Instance()->UpdateRewardPerSecondAndFinalTimeStamp(
        perSecond, true, engine::Clock::Current().Now().AddSeconds(3600), Advertise::MobileAds,
        user->merchandiseManager->entireMerchandiseList.front());
}

TEST(SimulationTest, TheSettingsOpenItTheCampaignsPayOnAndItLeadsBackToTheMenu) {
    const std::string folder = GameSession::FreshFolder("simulation");
    {
        GameSession game(folder);
        ASSERT_TRUE(game.started);
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.Play()) << play.Failure();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        engine::PlayerPrefs::Save();
    }
    GameSession game(folder);
    engine::test::UiDriver& driver = *game.driver;
    ASSERT_TRUE(driver.RunUntil([] { return InScene("Menu"); }, 30));
    driver.RunSeconds(2);
    ASSERT_TRUE(driver.Click(MenuSceneNames::SETTINGS_BUTTON));
    driver.RunSeconds(0.3);
    ASSERT_TRUE(driver.Click("SimulationButton"));
    driver.RunSeconds(0.3);
    ASSERT_TRUE(driver.Click("PositiveButton"));
    ASSERT_TRUE(driver.RunUntil([] { return InScene("Simulation"); }, 5));
    driver.RunSeconds(0.5);
    EXPECT_TRUE(driver.IsVisible(Names::CONTROLS));
    EXPECT_TRUE(driver.IsVisible(Names::BACK));

    Overseer* user = OverseerManager::UserOverseer();
    ASSERT_TRUE(driver.IsVisible(MenuSceneNames::MONEY_TEXT)) << "the club's top bar is on show";
    RunACampaign();
    const std::string label = driver.ReadText(MenuSceneNames::MONEY_TEXT);
    const mpz_class before = user->money.InternalNumber();
    driver.RunSeconds(1);
    const mpz_class paid = user->money.InternalNumber() - before;
    EXPECT_GE(paid * 10, before * 8) << "about a second of the campaign";
    EXPECT_LE(paid * 10, before * 12);
    EXPECT_EQ(label.front(), '$');
    EXPECT_NE(driver.ReadText(MenuSceneNames::MONEY_TEXT), label) << "the bar follows the money";

    ASSERT_TRUE(driver.Click(Names::PLAY));
    driver.RunSeconds(0.2);
    EXPECT_FALSE(driver.IsVisible(Names::CONTROLS));
    EXPECT_TRUE(driver.IsVisible(Names::SCORECARD));
    EXPECT_TRUE(driver.IsVisible(std::string(Names::EVENT_PREFIX) + "6"));

    // Escape presses the way back, as a tap on it does.
    ASSERT_TRUE(engine::UiSystem::Instance().Focus().OnKey(engine::Key::Escape, false));
    EXPECT_TRUE(driver.RunUntil([] { return InScene("Menu"); }, 5));
}

}  // namespace
