// The business screens in the real menu: the catalogue's buttons and arrows, a launch that
// fails, the board's hand-over and tabs, and the team advertising cards.
#include "tests/game/ui/MenuFixture.h"

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/ui/test/UiDriver.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/business/MerchandiseAdCardHandler.h"
#include "game/business/MerchandiseAdvertisingManager.h"
#include "game/business/MerchandiseController.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/ui/MainMenuNavigationBar.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using engine::DateTime;

// Plays the business screens through the menu, with a UiDriver clicking named buttons and letting
// time run. BeforeMenu sets up the club, its products and the global clock that the screens read,
// and SetUp then starts the menu and the driver. Tests change money, launches or campaigns
// straight on the shared user, team and manager, open a screen, and check both the widgets and the
// club afterwards. This constant is how long the driver runs around a click so that screens and
// dialogs can respond.
constexpr double ANSWER_SECONDS = 0.4;

class BusinessScreenTest : public MenuFixture {
  protected:
    void BeforeMenu() override {
        engine::Clock::SetCurrent(&clock);
        engine::GameObject* keeper = engine::GameObject::Create("Club");
        // The keeper carries the overseer manager and the reward handler, so it has to survive the
        // scene load that brings up the menu.
        engine::DontDestroyOnLoad(keeper);
        keeper->AddComponent<OverseerManager>()->playerOverseer = &user;
        keeper->AddComponent<AdCampaignRewardHandler>();
        user.controlMode = ControlMode::Player;
        user.assignedTeam = &team;
        user.merchandiseManager = &manager;
        // The fan count is a round number that the team advertising test relies on for its
        // projected gain.
        user.fanFollowers.AddToEconomy(uint32_t{50000});
        team.teamNationality = Nationality::India;
        // The team is a member and not an engine object, so its enable callback is called by hand
        // and TearDown calls the matching disable.
        team.OnEnableCallback();
        // Three bats and one ball, with the other categories left empty. The arrow test needs more
        // than two bats to tell wrapping from stepping, and it needs an empty category as well.
        for (const char* name : {"First Bat", "Second Bat", "Third Bat"})
            Add(manager.batMerchandises, name, 5000);
        Add(manager.ballMerchandises, "Only Ball", 3000);
        // Init runs once the lists are complete, and the costs it prepares are what the screens
        // compare with the club's money.
        manager.Init();
        user.LockMerchandiseManager();
    }
    void SetUp() override {
        MenuFixture::SetUp();
        // The driver is created only after the base SetUp has built the menu it drives.
        driver = std::make_unique<engine::test::UiDriver>();
        driver->Step();
    }
    void TearDown() override {
        // Taken down in reverse: the driver goes before the menu it works on, and the clock is
        // cleared last because other objects may still read it while closing.
        driver.reset();
        manager.OnDisableCallback();
        team.OnDisableCallback();
        MenuFixture::TearDown();
        engine::Clock::SetCurrent(nullptr);
    }

    template <typename T>
    void Add(std::vector<T*>& list, const std::string& name, uint32_t launchCost) {
        auto product = std::make_unique<T>();
        product->merchName = name;
        // Only the short number is set and the magnitude keeps its default, so a launch cost of
        // 5000 means exactly 5000 in the money checks below.
        product->merchLaunchCost.shortNumber = launchCost;
        product->merchUnitCost.shortNumber = 2;
        // The list borrows the pointer before ownership moves into products, which must outlive
        // the manager's use of it.
        list.push_back(product.get());
        products.push_back(std::move(product));
    }
    Merchandise* Bat(size_t i) const { return manager.batMerchandises.at(i); }
    // Zeroes the balance first, because AddToEconomy adds to what is there and a second call would
    // otherwise pile up.
    void SetMoney(const mpz_class& value) {
        user.money.SetToZero();
        user.money.AddToEconomy(value);
    }
    // Tab 3 leads to the catalogue and tab 4 to the advertising board. A failed ASSERT in a helper
    // returns from the helper only, so the test itself carries on.
    void Open(int tab) {
        ASSERT_TRUE(driver->Click("NavigationBar/Tab" + std::to_string(tab)));
        driver->RunSeconds(ANSWER_SECONDS);
    }
    // Waits on both sides of the click: first for the dialog to be ready to take it, then for the
    // answer to take effect.
    void Answer(const char* button) {
        driver->RunSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(driver->Click(button)) << button;
        driver->RunSeconds(ANSWER_SECONDS);
    }

    engine::FakeClock clock{DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
    Overseer user;
    Team team;
    MerchandiseManager manager;
    std::vector<std::unique_ptr<Merchandise>> products;
    std::unique_ptr<engine::test::UiDriver> driver;
};

// One balance held against the first bat's cost of 5000, with whether the launch button should
// then show.
struct ButtonCase {
    const char* label;
    long money;
    bool launchShown;
};

class CatalogueButtonsTest : public BusinessScreenTest,
                             public testing::WithParamInterface<ButtonCase> {};

// The comparison is strict. With 5000 in hand for a cost of 5000 the card still offers to buy
// cash, and only 5001 brings up the launch button. Exactly one of the two buttons shows in each
// case, and advertising stays hidden until the product is launched.
TEST_P(CatalogueButtonsTest, TheLaunchButtonNeedsMoreMoneyThanTheCost) {
    SetMoney(GetParam().money);
    Open(3);
    EXPECT_EQ(driver->ReadText("ProductName"), "First Bat");
    EXPECT_EQ(driver->IsVisible("LaunchButton"), GetParam().launchShown);
    EXPECT_EQ(driver->IsVisible("BuyCashButton"), !GetParam().launchShown);
    EXPECT_FALSE(driver->IsVisible("AdvertiseButton"));
}

INSTANTIATE_TEST_SUITE_P(Money, CatalogueButtonsTest,
                         testing::Values(ButtonCase{"Below", 4999, false},
                                         ButtonCase{"Equal", 5000, false},
                                         ButtonCase{"Above", 5001, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// From the first of three bats, left goes to index 2 and right comes back to index 0. Changing
// category shows that category's first product.
TEST_F(BusinessScreenTest, TheArrowsWrapAroundTheCategoryAndTheTabsSwitchIt) {
    Open(3);
    ASSERT_TRUE(driver->Click("LeftArrow"));
    EXPECT_EQ(driver->ReadText("ProductName"), "Third Bat");
    ASSERT_TRUE(driver->Click("RightArrow"));
    EXPECT_EQ(driver->ReadText("ProductName"), "First Bat");
    ASSERT_TRUE(driver->Click("CategoryTab2"));
    EXPECT_EQ(driver->ReadText("ProductName"), "Only Ball");
    // Nothing was added to category 3, so there is no product to switch to and the ball stays on
    // the card.
    ASSERT_TRUE(driver->Click("CategoryTab3"));
    EXPECT_EQ(driver->ReadText("ProductName"), "Only Ball") << "an empty category keeps the card";
}

// The charge is 8000 - 5000 = 3000 left; a second charge would not leave that balance. The card
// then trades both purchase buttons for the advertising one.
TEST_F(BusinessScreenTest, ALaunchChargesOnceAndTurnsTheCardToAdvertising) {
    SetMoney(8000);
    Open(3);
    ASSERT_TRUE(driver->Click("LaunchButton"));
    Answer("PositiveButton");
    EXPECT_TRUE(Bat(0)->isLaunched);
    EXPECT_EQ(user.money.InternalNumber(), 3000);
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "CONGRATULATIONS!");
    EXPECT_TRUE(driver->IsVisible("AdvertiseButton"));
    EXPECT_FALSE(driver->IsVisible("LaunchButton"));
    EXPECT_FALSE(driver->IsVisible("BuyCashButton"));
}

TEST_F(BusinessScreenTest, ALaunchThatCanNoLongerBePaidIsNotCongratulated) {
    SetMoney(8000);
    Open(3);
    ASSERT_TRUE(driver->Click("LaunchButton"));
    // The money goes while the confirmation is still open. The button was shown at 8000, so the
    // cost has to be checked again when the answer comes, or the launch would go through with 10
    // in hand.
    SetMoney(10);
    Answer("PositiveButton");
    EXPECT_FALSE(Bat(0)->isLaunched);
    EXPECT_EQ(user.money.InternalNumber(), 10);
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "Sorry!");
    EXPECT_EQ(popup->dialogMessage->text, "Not enough money.");
}

// Opening the board with no launched product must leave it inactive and bring up the launch screen
// instead, so the player never faces an empty board.
TEST_F(BusinessScreenTest, WithNothingLaunchedTheBoardHandsOverToTheCatalogue) {
    Open(4);
    EXPECT_FALSE(Find("MerchandiseAdScreen")->activeSelf());
    EXPECT_TRUE(Find("LaunchMerchandiseScreen")->activeSelf());
}

TEST_F(BusinessScreenTest, TheBoardHasACardPerLaunchedProductAndItsTabsRelabelThem) {
    // The third bat is launched before the first on purpose: the cards must follow the manager's
    // list and not the order of launching.
    Bat(2)->isLaunched = true;
    Bat(0)->isLaunched = true;
    Bat(0)->BeginCampaign(Advertise::Celebs);
    // Long enough for the Celebs campaign to have ended, which is why the first card reads as
    // earned on that channel.
    clock.AdvanceSeconds(31);
    Open(4);
    auto& cards = MerchandiseAdvertisingManager::Instance()->MerchandiseAdCardList;
    // Fatal, because the checks below index both cards.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->merchandise, Bat(0)) << "whole-list order";
    EXPECT_EQ(cards[0]->AdCampaignCost->text,
              "$" + Bat(0)->CalculateAdvertiseCost(Advertise::RadioAds).GetFormattedString());
    // The board opens on RadioAds, and tab 4 switches every card to Celebs. The first bat has a
    // finished campaign there and shows its non-functional button, while the third has none and
    // can still be acted on.
    ASSERT_TRUE(driver->Click("ChannelTab4"));
    EXPECT_EQ(cards[1]->AdCampaignCost->text,
              "$" + Bat(2)->CalculateAdvertiseCost(Advertise::Celebs).GetFormattedString());
    EXPECT_EQ(cards[0]->nonFunctionalButtonText->text, "Earned!");
    EXPECT_TRUE(cards[0]->nonFunctionalButton->activeSelf());
    EXPECT_TRUE(cards[1]->functionalButton->activeSelf());
}

TEST_F(BusinessScreenTest, EveryChannelTabIsNamedAndOnlyTheSelectedOneTakesTheActiveColour) {
    Bat(0)->isLaunched = true;
    Open(4);
    ASSERT_TRUE(driver->Click("ChannelTab2"));
    const MerchandiseAdvertisingManager* board = MerchandiseAdvertisingManager::Instance();
    // Tab numbers start at 0, so ChannelTab2 is the third of five captions and matches index 2 in
    // the loop.
    ASSERT_EQ(board->AdButtonNames.size(), 5u);
    for (size_t tab = 0; tab < board->AdButtonNames.size(); ++tab) {
        const engine::Text* caption = board->AdButtonNames[tab].Get();
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->gameObject()->activeInHierarchy()) << tab;
        EXPECT_FALSE(caption->text.empty()) << tab;
        EXPECT_EQ(caption->color,
                  tab == 2 ? board->ActiveCaptionColor : board->InactiveCaptionColor)
            << tab;
    }
}

TEST_F(BusinessScreenTest, TheBoardOpenedOtherThanByItsTabLightsTheAdvertisingTab) {
    Bat(0)->isLaunched = true;
    // The screen is switched on directly, without touching the navigation bar, so the bar can only
    // learn of it from the screen being opened. The loop also checks that no other tab stays lit.
    Find("MerchandiseAdScreen")->SetActive(true);
    driver->RunSeconds(ANSWER_SECONDS);
    const MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance();
    for (size_t tab = 0; tab < bar->MenuButtons.size(); ++tab) {
        const bool lit =
            bar->MenuButtons[tab]->GetComponent<engine::Image>()->sprite == bar->selectedSprite;
        EXPECT_EQ(lit, tab == MainMenuNavigationBar::ADVERTISING_TAB) << tab;
    }
}

TEST_F(BusinessScreenTest, TheBoardsBarShowsTheShareOfTheCampaignThatHasRun) {
    Bat(0)->isLaunched = true;
    // The channel is marked as bought before its campaign starts.
    Bat(0)->merchAdvertisingCheckList[Advertise::RadioAds] = true;
    Bat(0)->BeginCampaign(Advertise::RadioAds);
    const auto duration =
        static_cast<float>(AdvertiseHelper::GetCampaignEndTime(Advertise::RadioAds));
    struct Step {
        int clockSeconds;
        float runSeconds;
    };
    int elapsed = 0;
    Open(4);
    const MerchandiseAdCardHandler* card =
        MerchandiseAdvertisingManager::Instance()->MerchandiseAdCardList.at(0).Get();
    for (const Step step : {Step{20, 1.2f}, Step{40, 1.2f}, Step{50, 1.2f}}) {
        // The fake clock moves the campaign on, and running the driver afterwards gives the card
        // time to redraw its slider. The elapsed totals checked are 20, 60 and 110 seconds.
        clock.AdvanceSeconds(step.clockSeconds);
        elapsed += step.clockSeconds;
        driver->RunSeconds(step.runSeconds);
        const float shown = card->CampaignSlider->value();
        // The slider may lag or lead a little, so it is held to a window. At 60 seconds it must
        // lie between 60 / duration - 0.01 and 61 / duration + 0.01, which allows for one more
        // second having passed.
        EXPECT_GE(shown, elapsed / duration - 0.01f) << elapsed;
        EXPECT_LE(shown, (elapsed + 1) / duration + 0.01f) << elapsed;
    }
}

TEST_F(BusinessScreenTest, MoneyEqualToTheCampaignCostIsNotEnoughOnTheBoard) {
    Bat(0)->isLaunched = true;
    // Sets the balance to exactly the campaign's cost. The board is as strict as the catalogue, so
    // this is refused, the channel stays unbought and no money leaves the club.
    SetMoney(Bat(0)->CalculateAdvertiseCost(Advertise::RadioAds).InternalNumber());
    Open(4);
    MerchandiseAdCardHandler* card =
        MerchandiseAdvertisingManager::Instance()->MerchandiseAdCardList.at(0).Get();
    card->OnAdvertiseButtonClick();
    driver->RunSeconds(ANSWER_SECONDS);
    EXPECT_EQ(popup->dialogMessage->text, "Not enough money.");
    EXPECT_FALSE(Bat(0)->merchAdvertisingCheckList[Advertise::RadioAds]);
    EXPECT_EQ(user.money.InternalNumber(),
              Bat(0)->CalculateAdvertiseCost(Advertise::RadioAds).InternalNumber());
}

TEST_F(BusinessScreenTest, ATeamChannelIsBoughtOnceAndStaysBoughtWhenTheScreenReopens) {
    SetMoney(1000000);
    engine::GameObject* screen = Find("TeamAdScreen");
    screen->SetActive(true);
    driver->Step();
    ASSERT_NE(Find("AdCard_TVAds"), nullptr);
    // The cost is read before the purchase, so the expected balance does not depend on anything
    // the purchase changes.
    const mpz_class cost = team.CalculateAdvertiseCost(Advertise::TVAds).InternalNumber();
    ASSERT_TRUE(driver->Click("AdCard_TVAds/BuyButton"));
    Answer("PositiveButton");
    EXPECT_TRUE(team.teamAdvertisingChecklist[Advertise::TVAds]);
    EXPECT_EQ(user.money.InternalNumber(), 1000000 - cost);
    EXPECT_TRUE(driver->IsVisible("AdCard_TVAds/BoughtState"));
    // Closing and reopening makes the screen show its state afresh. The bought mark must come back
    // from the team's checklist, and the channel that was not bought must still have its buy
    // button.
    screen->SetActive(false);
    driver->Step();
    screen->SetActive(true);
    driver->Step();
    EXPECT_TRUE(driver->IsVisible("AdCard_TVAds/BoughtState"));
    EXPECT_TRUE(driver->IsVisible("AdCard_RadioAds/BuyButton"));
    // A search limited to position 0 returns 0 only when the text starts with the phrase, so this
    // is a prefix check.
    EXPECT_EQ(driver->ReadText("ProjectedFollowers").rfind("Fans Increase By:", 0), 0u);
    // 50000 fans x 10 %: the place value is written as a size the text can show.
    const std::string description =
        Find("AdCard_TVAds")->Find("Description")->GetComponent<engine::Text>()->text;
    EXPECT_NE(description.find("<size=28>5 <size=+2>Thousand!"), std::string::npos) << description;
}

}  // namespace
}  // namespace shell_test
