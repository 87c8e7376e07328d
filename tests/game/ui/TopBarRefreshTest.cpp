// Every change of the user's money or fans reaches the menu's top bar, which listens for them.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/ui/Text.h"
#include "game/business/UIOverseerEngine.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/ui/TopBarController.h"

namespace shell_test {
namespace {

// Opens a user's club in the menu with known amounts, 1,500,000 in money and 51,000 fans, and
// reads the bar's texts after each action. Most tests never ask for a refresh: they pay, earn or
// sign a sponsor through the user, and the bar must follow by itself through
// Overseer::AmountsChanged. The rest check the direct refresh, another club's change, a destroyed
// bar and the launch of the main menu.
class TopBarRefreshTest : public MenuFixture, public test_support::UserClub {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        OpenUserClub(nullptr, Nationality::None);
        club = UIOverseerEngine::Instance();
        ASSERT_NE(club, nullptr) << "the menu has the club facade";
        // Goes straight into the amounts, not through the user's own money methods, so it does not
        // count as a change that the bar hears of.
        user.money.AddToEconomy(std::uint64_t{1'500'000});
        user.fanFollowers.AddToEconomy(std::uint64_t{51'000});
    }
    // Looks the label up by name on each call, so it reads the current text. The object must exist
    // and carry a Text.
    static std::string Shown(const char* label) {
        return Find(label)->GetComponent<engine::Text>()->text;
    }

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
    // 1,500,000 less 1,000,000 leaves 500,000, so the unit drops from Million to Thousand too.
    EXPECT_EQ(Shown("MoneyText"), "$500\n <size=-10>Thousand");
}

TEST_F(TopBarRefreshTest, EarningsAndASponsorsPaymentShowAtOnce) {
    BrevaneUtils::Boilerplates::Money earnings;
    earnings.AddToEconomy(std::uint64_t{2'000'000});
    user.AddToOverseerMoney(earnings);
    EXPECT_EQ(Shown("MoneyText"), "$3.5\n <size=-10>Million");
    Sponsor sponsor;
    sponsor.sponsorMoney.AddToEconomy(std::uint64_t{500'000});
    ASSERT_TRUE(user.BuySponsorForTeam(sponsor));
    // 3,500,000 plus the sponsor's 500,000 is a whole 4 million, shown without a decimal part.
    EXPECT_EQ(Shown("MoneyText"), "$4\n <size=-10>Million");
}

TEST_F(TopBarRefreshTest, AnotherClubsMoneyLeavesTheBarAlone) {
    club->DisplayTopBarData();
    // A silent million that makes a wrong refresh visible: if the rival's earnings refreshed the
    // bar, it would show $2.5 instead of $1.5.
    user.money.AddToEconomy(std::uint64_t{1'000'000});
    Overseer rival;
    BrevaneUtils::Boilerplates::Money earnings;
    earnings.AddToEconomy(std::uint64_t{7'000'000});
    rival.AddToOverseerMoney(earnings);
    EXPECT_EQ(Shown("MoneyText"), "$1.5\n <size=-10>Million");
}

TEST_F(TopBarRefreshTest, AGoneBarStopsListening) {
    engine::GameObject* bar = TopBarController::Instance()->gameObject();
    engine::Destroy(bar);
    Run(0.05);
    // The bar is the event's one listener here, so an empty list means it took itself off.
    EXPECT_TRUE(Overseer::AmountsChanged.Empty());
    BrevaneUtils::Boilerplates::Money earnings;
    earnings.AddToEconomy(std::uint64_t{1});
    // Has no expectation after it: the test passes if announcing the change with the bar gone does
    // no harm.
    user.AddToOverseerMoney(earnings);
}

TEST_F(TopBarRefreshTest, LaunchingTheMainMenuShowsAHiddenBar) {
    TopBarController::Instance()->ToggleTopBarCanvas(false);
    club->LaunchMainMenuDirectly();
    EXPECT_TRUE(Find("TopBar")->activeSelf());
    // SetUp asks for no refresh, so this text shows that the launch fills the bar as well as
    // showing it.
    EXPECT_EQ(Shown("FansText"), "51\n <size=-10>Thousand");
}

}  // namespace
}  // namespace shell_test
