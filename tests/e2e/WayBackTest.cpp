// Every screen and dialog a player can open from the club's menu has a way back to the hub: its
// own close or back button, or the navigation bar it leaves in reach.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/business/UIOverseerEngine.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using e2e::GameSession;

constexpr const char* HUB = "HUBScreen";
constexpr const char* HOME_TAB = "NavigationBar/Tab0";
constexpr double SCREEN_SECONDS = 0.5;
constexpr double CURTAIN_SECONDS = 2;

struct WayBack {
    const char* label;
    // Presses from the hub, in order.
    std::vector<const char*> open;
    // What shows once it is open.
    const char* shown;
    // Presses that lead back, in order; the hub must show after them.
    std::vector<const char*> back;
    // What the club needs before the screen can be opened.
    std::function<void()> prepare = [] {};
};

// The auction is offered only to an XI short of eleven.
void ShortenTheXI() {
    Team* team = OverseerManager::UserOverseer()->assignedTeam;
    UIOverseerEngine::Instance()->RemovePlayer(team->playingXI.back());
}

class WayBackTest : public testing::TestWithParam<WayBack> {
  protected:
    testing::AssertionResult Press(const std::vector<const char*>& names) {
        for (const char* name : names) {
            if (!game->driver->RunUntil([&] { return game->driver->IsVisible(name); },
                                        SCREEN_SECONDS * 4))
                return testing::AssertionFailure() << name << " never showed";
            if (!game->driver->Click(name))
                return testing::AssertionFailure() << name << " does not take a press";
            game->driver->RunSeconds(SCREEN_SECONDS);
        }
        return testing::AssertionSuccess();
    }

    std::string folder =
        GameSession::FreshFolder("way-back-" + std::to_string(getpid()) + "-" + GetParam().label);
    std::unique_ptr<GameSession> game;
};

// A club after its first run that has bought what it can, so every screen has something in it.
TEST_P(WayBackTest, LeadsBackToTheHub) {
    const WayBack& c = GetParam();
    game = std::make_unique<GameSession>(folder, 4);
    ASSERT_TRUE(game->started);
    FirstRunAutoplay firstRun(*game->driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    BusinessAutoplay(*game->driver, [](const std::string&) {}).Play();
    ASSERT_TRUE(Press({HOME_TAB}));
    ASSERT_TRUE(game->driver->IsVisible(HUB));
    c.prepare();

    ASSERT_TRUE(Press(c.open));
    ASSERT_TRUE(game->driver->RunUntil([&] { return game->driver->IsVisible(c.shown); },
                                       SCREEN_SECONDS * 4))
        << c.shown << " did not open";
    ASSERT_TRUE(Press(c.back));
    EXPECT_TRUE(
        game->driver->RunUntil([&] { return game->driver->IsVisible(HUB); }, SCREEN_SECONDS * 4))
        << "no way back to the hub";
    EXPECT_FALSE(game->driver->IsVisible(c.shown));
    // Nothing left open over the menu takes its presses, once a curtain has had time to open.
    game->driver->RunSeconds(CURTAIN_SECONDS);
    EXPECT_TRUE(game->driver->Click(HOME_TAB)) << "the menu is still covered";
    game.reset();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WayBackTest,
    testing::Values(
        WayBack{"StoreFromMoney", {"MoneyButton"}, "IAPScreen", {HOME_TAB}},
        WayBack{"StoreFromFans", {"FansButton"}, "IAPScreen", {HOME_TAB}},
        WayBack{"Settings", {"SettingsButton"}, "SettingsPanel", {"SettingsDone"}},
        WayBack{"SimulationQuestion",
                {"SettingsButton", "SimulationButton"},
                "ConfirmationBox",
                {"NegativeButton", "SettingsDone"}},
        WayBack{"Simulator",
                {"SettingsButton", "SimulationButton", "PositiveButton"},
                "BackToMenuButton",
                {"BackToMenuButton"}},
        WayBack{"TeamCare", {"NavigationBar/Tab1"}, "TeamManagementScreen", {HOME_TAB}},
        WayBack{"Auction",
                {"NavigationBar/Tab1", "TeamHeader/AuctionButton"},
                "AvailableList",
                {HOME_TAB},
                ShortenTheXI},
        WayBack{"BusinessQuestion", {"BusinessLevel2"}, "ConfirmationBox", {"NegativeButton"}},
        WayBack{"NotEnoughMoneyMessage",
                {"BusinessLevel2", "PositiveButton"},
                "DialogBox",
                {"CloseButton"}},
        WayBack{"Season", {"PlayButton"}, "MatchProgression", {HOME_TAB}},
        WayBack{"Records",
                {"PlayButton", "RecordsButton"},
                "RecordsScreen",
                {"RecordsClose", HOME_TAB}},
        WayBack{"Merchandise", {"NavigationBar/Tab3"}, "LaunchMerchandiseScreen", {HOME_TAB}},
        WayBack{"ProductCampaigns",
                {"NavigationBar/Tab3", "CategoryTab2", "AdvertiseButton"},
                "ProductAdPanel",
                {"ProductAdPanel/BackButton", HOME_TAB}},
        WayBack{"CampaignBoard", {"NavigationBar/Tab4"}, "MerchandiseAdScreen", {HOME_TAB}},
        WayBack{"TeamAdvertising", {"NavigationBar/Tab2"}, "MatchProgression", {HOME_TAB}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
