// The hub's business cards: the level-based price, the purchase confirmation, charging it, the
// launched mark and the tutorial's step.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/test/UiDriver.h"
#include "game/business/BusinessObject.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/tutorials/TutorialMaster.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises a business card from its price to its purchase. Enabling a card works out the price
// from the authored cost and the level and reads the stored launched mark; pressing it opens a
// question, and the positive answer checks the money, charges it, stores the mark and advances a
// waiting tutorial step. The price tests need just a bare card, while the others build two cards
// inside the real menu and press them through the UI driver. Each press is followed by this much
// UI time, so that the popup has opened or closed before the next check.
constexpr double ANSWER_SECONDS = 0.3;

// The expected price is kept as decimal text and turned into a big integer, so it is compared
// exactly rather than as a floating-point number.
struct PriceCase {
    const char* label;
    double shortNumber;
    int magnitude;
    int level;
    const char* price;
};

// Engine state is global, so it is reset on both sides of a test and no card leaks into the next
// one.
class BusinessPriceTest : public testing::TestWithParam<PriceCase> {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_P(BusinessPriceTest, EachLevelMultipliesTheMantissaAndAddsAPlaceValue) {
    engine::GameObject* card = engine::GameObject::Create("Business");
    // The card stays inactive while its cost and level are filled in, because the price is worked
    // out on enabling and would otherwise start from unset fields.
    card->SetActive(false);
    auto* business = card->AddComponent<BusinessObject>();
    business->DefaultBusinessLaunchCost = {.shortNumber = GetParam().shortNumber,
                                           .magnitude = GetParam().magnitude};
    business->BusinessLevel = GetParam().level;
    // Enabled again and again, the price stays the same.
    for (int enable = 0; enable < 3; ++enable) {
        card->SetActive(true);
        EXPECT_EQ(business->BusinessLaunchCost.InternalNumber(), mpz_class(GetParam().price));
        card->SetActive(false);
    }
    // The authored cost must stay as written: if enabling stored its result there, each further
    // enable would multiply the price again.
    EXPECT_EQ(business->DefaultBusinessLaunchCost.shortNumber, GetParam().shortNumber);
    EXPECT_EQ(business->DefaultBusinessLaunchCost.magnitude, GetParam().magnitude);
}

// The price is shortNumber times level, times 1000 to the power of magnitude plus level. Five at
// level two is 10 x 1000^2 = 10000000, and 2.5 with magnitude 2 at level three is 7.5 x 1000^5.
INSTANTIATE_TEST_SUITE_P(
    Levels, BusinessPriceTest,
    testing::Values(PriceCase{"FiveAtLevelOne", 5, 0, 1, "5000"},
                    PriceCase{"FiveAtLevelTwo", 5, 0, 2, "10000000"},
                    PriceCase{"QuarterThousandAtLevelOne", 25, 2, 1, "25000000000"},
                    PriceCase{"HalvesAtLevelThree", 2.5, 2, 3, "7500000000000000"}),
    [](const testing::TestParamInfo<PriceCase>& info) { return info.param.label; });

// Puts two cards of its own into the running menu, with a user club to pay for them. Both have the
// same authored cost, so their prices, 5000 and 10000000, differ by level alone.
class BusinessCardTest : public shell_test::MenuFixture, public test_support::UserClub {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A fatal failure in the base set-up returns from that function only, so it has to be
        // checked here before the menu is used.
        if (HasFatalFailure())
            return;
        // Launched marks go to preferences kept in the test's own data folder, and are opened
        // before the cards are built because the cards read them.
        engine::PlayerPrefs::Open(dataDir.string());
        OpenUserClub(nullptr, Nationality::None);
        catalogue.businesses = {{.BusinessName = "Club Shop",
                                 .BusinessLevel = 1,
                                 .DefaultBusinessLaunchCost = {.shortNumber = 5, .magnitude = 0},
                                 .BusinessImage = {}},
                                {.BusinessName = "Food Court",
                                 .BusinessLevel = 2,
                                 .DefaultBusinessLaunchCost = {.shortNumber = 5, .magnitude = 0},
                                 .BusinessImage = {}}};
        engine::GameObject* screens = Find(MenuSceneNames::SCREENS);
        // The menu's own screens are hidden so that the row under test is the one on show and
        // takes the clicks.
        for (const auto& screen : screens->children())
            screen->SetActive(false);
        engine::GameObject* panel =
            engine::UiFactory::CreateUiObject(screens, "HubUnderTest", engine::RectDef::Stretch());
        row = engine::UiFactory::CreateUiObject(
            panel, "Businesses", engine::RectDef::At({0.5f, 0}, {0, 200}, {540, 200}));
        cards = BusinessHubBuilder::BuildBusinessCards(*row, catalogue);
        ui.Step(2);
    }

    // Adding is relative, so the balance is cleared first to make the amount exact.
    void SetMoney(unsigned amount) {
        user.money.SetToZero();
        user.money.AddToEconomy(amount);
    }
    // The number in a card's name starts at 1 while the vector starts at 0: Card(1) is cards[0].
    static std::string Card(int level) {
        return std::string("Businesses/") + BusinessHubNames::ROW + "/Viewport/Content/" +
               BusinessHubNames::CARD_PREFIX + std::to_string(level);
    }
    // Runs the whole purchase up to the answer's result, whether it is a launch or a refusal. The
    // question must open in both cases. A failed assertion leaves this helper but not the calling
    // test.
    void Buy(int level) {
        ASSERT_TRUE(ui.Click(Card(level)));
        ui.RunSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(popup->IsConfirmationShowing());
        ASSERT_TRUE(ui.Click("PositiveButton"));
        ui.RunSeconds(ANSWER_SECONDS);
    }

    engine::test::UiDriver ui;
    BusinessObjectCatalogue catalogue;
    engine::GameObject* row = nullptr;
    std::vector<BusinessObject*> cards;
};

TEST_F(BusinessCardTest, CardsShowNameLevelAndPriceInCatalogueOrder) {
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(ui.ReadText(Card(1) + "/Name"), "Club Shop LvL:1");
    EXPECT_EQ(ui.ReadText(Card(2) + "/Name"), "Food Court LvL:2");
    EXPECT_EQ(ui.ReadText(Card(1) + "/Price"), "$5k");
    EXPECT_FALSE(ui.IsVisible(Card(1) + "/Launched"));
    // The card finds the button on its own object; nothing in the set-up assigns it.
    EXPECT_EQ(cards[0]->ButtonRef, cards[0]->GetComponent<engine::Button>());
}

TEST_F(BusinessCardTest, ConfirmingChargesThePriceAndLaunchesTheBusiness) {
    SetMoney(6000);
    ASSERT_TRUE(ui.Click(Card(1)));
    ui.RunSeconds(ANSWER_SECONDS);
    EXPECT_EQ(ui.ReadText("ConfirmationHeader"), "Purchase?");
    EXPECT_EQ(popup->confirmationMessage->text,
              "Purchase Business for $" +
                  cards[0]->BusinessLaunchCost.GetFormattedStringLongForm(0) + "?");
    EXPECT_EQ(ui.ReadText("PositiveButton"), "Purchase?");
    EXPECT_EQ(ui.ReadText("NegativeButton"), "Cancel");
    EXPECT_TRUE(ui.IsVisible("ConfirmationPicture"));
    EXPECT_EQ(popup->ImageToShow->sprite, cards[0]->BusinessImage);
    ASSERT_TRUE(ui.Click("PositiveButton"));
    ui.RunSeconds(ANSWER_SECONDS);
    // 6000 less the price of 5000.
    EXPECT_EQ(user.money.InternalNumber(), 1000);
    EXPECT_TRUE(popup->IsDialogShowing());
    EXPECT_EQ(ui.ReadText("DialogHeader"), "CONGRATULATIONS!");
    EXPECT_EQ(popup->dialogMessage->text,
              "Business Launched!!!\nYou can now advertise your launched merchandise.");
    EXPECT_TRUE(cards[0]->IsLaunched());
    EXPECT_TRUE(ui.IsVisible(Card(1) + "/Launched"));
    EXPECT_FALSE(cards[0]->ButtonRef->interactable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(
                  PreferenceKeyStrings::Indexed(PreferenceKeyStrings::BusinessLaunched_, 1)),
              1);
    // The mark is stored per business, so launching the first must leave the second for sale.
    EXPECT_FALSE(cards[1]->IsLaunched());
}

// The comparison includes equality: 5000 against a price of 5000 goes through and leaves nothing.
TEST_F(BusinessCardTest, ExactlyThePriceIsEnough) {
    SetMoney(5000);
    Buy(1);
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_TRUE(cards[0]->IsLaunched());
}

// One short of the price. The question still opens, since the money is checked on the answer and
// not on the press.
TEST_F(BusinessCardTest, TooLittleMoneyIsRefusedAndChargesNothing) {
    SetMoney(4999);
    Buy(1);
    EXPECT_EQ(user.money.InternalNumber(), 4999);
    EXPECT_TRUE(popup->IsDialogShowing());
    EXPECT_EQ(ui.ReadText("DialogHeader"), "Sorry!");
    EXPECT_EQ(ui.ReadText("DialogMessage"), "Not enough money.");
    EXPECT_FALSE(cards[0]->IsLaunched());
}

TEST_F(BusinessCardTest, TheTutorialNeverLocksAClubThatCannotPayForItsBusiness) {
    TutorialMaster* tutorial = TutorialMaster::Instance();
    ASSERT_NE(tutorial, nullptr);
    // The step the first match leads to, which asks for a business.
    const int step = tutorial->SetTutorialNumFromGameMode;
    // The tutorial is put on the waiting step by hand, with its blocking panel and card both up,
    // as the state a refusal has to release.
    tutorial->TutorialCompleted = 0;
    tutorial->TutorialNum = step;
    tutorial->BlockingPanel->SetActive(true);
    tutorial->TutorialCard->SetActive(true);
    // The step raises the business row above its dimmer; the card's press opens the question.
    auto buy = [this] {
        cards[0]->OpenPanel();
        ui.RunSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(ui.Click("PositiveButton"));
        ui.RunSeconds(ANSWER_SECONDS);
    };
    SetMoney(4999);
    buy();
    EXPECT_EQ(ui.ReadText("DialogMessage"), "Not enough money.");
    EXPECT_FALSE(tutorial->BlockingPanel->activeSelf()) << "the rest of the menu is usable";
    EXPECT_FALSE(tutorial->IsTutorialShowing());
    EXPECT_EQ(tutorial->TutorialNum, step) << "the step still waits";
    // The refusal dialog is closed before the second try, so that the next answer goes to a new
    // question.
    popup->ToggleOffDisplayDialog();
    ui.RunSeconds(ANSWER_SECONDS);
    SetMoney(5000);
    buy();
    EXPECT_TRUE(cards[0]->IsLaunched());
    // The step moves on although its card is already hidden: it is the number that waits, not the
    // picture.
    EXPECT_EQ(tutorial->TutorialNum, step + 1);
}

// The second card costs 10000000 against a balance of 6000, yet its question opens. Cancelling
// ends there, with neither a refusal dialog nor a charge.
TEST_F(BusinessCardTest, CancellingClosesTheQuestionAndChargesNothing) {
    SetMoney(6000);
    ASSERT_TRUE(ui.Click(Card(2)));
    ui.RunSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(ui.Click("NegativeButton"));
    ui.RunSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_FALSE(popup->IsDialogShowing());
    EXPECT_EQ(user.money.InternalNumber(), 6000);
}

TEST_F(BusinessCardTest, ALaunchedBusinessIsRememberedAndNotSoldAgain) {
    engine::PlayerPrefs::SetInt(
        PreferenceKeyStrings::Indexed(PreferenceKeyStrings::BusinessLaunched_, 2), 1);
    // Switching the row off and on makes the cards enable again, which is when they read the mark
    // written above.
    row->SetActive(false);
    row->SetActive(true);
    ui.Step();
    // Far more than the price, so a lack of money cannot be what stops the sale.
    SetMoney(1000000000);
    EXPECT_FALSE(cards[1]->ButtonRef->interactable());
    // The result is ignored on purpose: what matters is that no question follows.
    ui.Click(Card(2));
    ui.RunSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    // Calling the handler directly passes by the disabled button, so the card itself must refuse
    // as well.
    cards[1]->OpenPanel();
    ui.RunSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_EQ(user.money.InternalNumber(), 1000000000);
}

// Cards enable each time their row is shown. A listener added on each enable would pile up, and
// one press would then open the question several times.
TEST_F(BusinessCardTest, EnablingAgainDoesNotAddASecondClickListener) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        row->SetActive(false);
        row->SetActive(true);
    }
    EXPECT_EQ(cards[0]->ButtonRef->onClick.RuntimeCount(), 1u);
}

}  // namespace
