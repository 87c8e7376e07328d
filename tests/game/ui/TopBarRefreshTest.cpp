// Every change of the user's money or fans reaches the menu's top bar through the club facade.
#include "tests/game/ui/MenuFixture.h"

#include "engine/ui/Text.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/UIOverseerEngine.h"
#include "game/ui/TopBarController.h"

namespace shell_test {
namespace {

class TopBarRefreshTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject::Create("Club")->AddComponent<OverseerManager>()->playerOverseer = &user;
        club = UIOverseerEngine::Instance();
        ASSERT_NE(club, nullptr) << "the menu has the club facade";
        user.controlMode = ControlMode::Player;
        user.money.AddToEconomy(std::uint64_t{1'500'000});
        user.fanFollowers.AddToEconomy(std::uint64_t{51'000});
    }
    static std::string Shown(const char* label) {
        return Find(label)->GetComponent<engine::Text>()->text;
    }

    Overseer user;
    UIOverseerEngine* club = nullptr;
};

TEST_F(TopBarRefreshTest, TheRefreshShowsTheTopBarFormsOfMoneyAndFans) {
    club->DisplayTopBarData();
    EXPECT_EQ(Shown("MoneyText"), "$1.5\n <size=-10>Million");
    EXPECT_EQ(Shown("FansText"), "51\n <size=-10>Thousand");
    EXPECT_TRUE(TopBarController::Instance()->IsMoneyAnimationRunning());
}

TEST_F(TopBarRefreshTest, SpendingMoneyUpdatesTheBar) {
    BrevaneUtils::Boilerplates::Money cost;
    cost.AddToEconomy(std::uint64_t{1'000'000});
    ASSERT_TRUE(user.SubtractFromOverseerMoney(cost));
    EXPECT_EQ(Shown("MoneyText"), "$500\n <size=-10>Thousand");
}

TEST_F(TopBarRefreshTest, LaunchingTheMainMenuShowsAHiddenBar) {
    TopBarController::Instance()->ToggleTopBarCanvas(false);
    club->LaunchMainMenuDirectly();
    EXPECT_TRUE(Find("TopBar")->activeSelf());
    EXPECT_EQ(Shown("FansText"), "51\n <size=-10>Thousand");
}

}  // namespace
}  // namespace shell_test
