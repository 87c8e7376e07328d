// The store: pack sizes across the season factor's three ranges, labels, both purchase
// backends, refused callbacks, and when the store opens.
#include "tests/game/services/AdsFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/scenes/StoreScreenBuilder.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/services/IAPManager.h"
#include "game/services/TestPurchaseService.h"
#include "game/services/UnavailablePurchaseService.h"
#include "game/tutorials/TutorialMaster.h"

#include <array>
#include <memory>
#include <string>

namespace shell_test {
namespace {

using Magnitudes = std::array<int, 4>;

// Checks how the store sizes, labels, credits and reports its packs. The pack size table is tested
// alone through static functions, while the rest runs on a fixture that holds the built store
// screen, its IAPManager and a season set in the preferences. A purchase goes from a product id
// through the replaceable purchase service and back into the store, which credits the user's money
// and followers and answers with a PurchaseResult. Tests that call Buy read that result directly,
// and tests that press a pack's button read the dialog and the top bar instead. The season has to
// be set before a purchase, because it decides the amount.
TEST(IAPPackSizeTest, MagnitudesFollowTheSeason) {
    struct Case {
        int season;
        Magnitudes money, followers, combined;
    };
    // Each number is a power of 1000, listed for packs 1 to 4. The rows show three ranges: seasons
    // 0 to 3 share the lowest sizes, seasons 4 to 10 grow, and from 11 on they stay level. Money
    // and follower packs keep their season 10 sizes there, while the combined pack 1 steps from 10
    // to 15.
    const Case cases[] = {
        {0, {3, 3, 4, 5}, {3, 3, 3, 4}, {3, 4, 5, 6}},
        {1, {3, 3, 4, 5}, {3, 3, 3, 4}, {3, 4, 5, 6}},
        {3, {3, 3, 4, 5}, {3, 3, 3, 4}, {3, 4, 5, 6}},
        {4, {4, 5, 6, 7}, {4, 4, 5, 5}, {4, 5, 6, 7}},
        {5, {5, 6, 8, 9}, {5, 5, 6, 7}, {5, 6, 8, 9}},
        {6, {6, 7, 9, 11}, {6, 6, 7, 8}, {6, 7, 9, 11}},
        {7, {7, 9, 11, 13}, {7, 8, 9, 10}, {7, 9, 11, 13}},
        {8, {8, 10, 12, 15}, {8, 9, 10, 11}, {8, 10, 12, 15}},
        {9, {9, 11, 14, 17}, {9, 10, 11, 13}, {9, 11, 14, 17}},
        {10, {10, 13, 16, 19}, {10, 11, 13, 14}, {10, 13, 16, 19}},
        {11, {10, 13, 16, 19}, {10, 11, 13, 14}, {15, 18, 21, 24}},
        {20, {10, 13, 16, 19}, {10, 11, 13, 14}, {15, 18, 21, 24}},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 4; ++n) {
            // Packs are numbered from 1 and the arrays from 0.
            const size_t slot = static_cast<size_t>(n - 1);
            EXPECT_EQ(IAPManager::MoneyMagnitude(c.season, n), c.money[slot])
                << c.season << " " << n;
            EXPECT_EQ(IAPManager::FollowerMagnitude(c.season, n), c.followers[slot])
                << c.season << " " << n;
            EXPECT_EQ(IAPManager::CombinedMagnitude(c.season, n), c.combined[slot])
                << c.season << " " << n;
        }
        EXPECT_EQ(IAPManager::MoneyMagnitude(c.season, 7), c.money[3]) << "pack 7 is pack 4";
    }
}

class IAPManagerTest : public AdsFixture {
  protected:
    // The settings have to be in the assets before the base hook goes on. If they fail to load,
    // the ASSERT returns from here with the loader's error.
    void BeforeMenu() override {
        std::string error;
        ASSERT_TRUE(ServiceSettings::LoadIntoAssets(CREASE_ASSET_DIR, error)) << error;
        AdsFixture::BeforeMenu();
    }
    void SetUp() override {
        AdsFixture::SetUp();
        store = Find("IAPScreen")->GetComponent<IAPManager>();
        ASSERT_NE(store, nullptr);
        // Gives every test the lowest season range unless it sets another season.
        SetSeason(1);
    }
    // Writes the stored season, which the store uses as long as no MatchProgressionRelay gives a
    // season of its own.
    static void SetSeason(int season) {
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::SeasonNo, season);
    }
    // Replaces the store's service with one that completes purchases. The reference is taken
    // before the move and stays valid afterwards, because moving a unique_ptr doesn't move the
    // object it owns. It dangles once the store gets another service.
    TestPurchaseService& UseTestStore() {
        auto service = std::make_unique<TestPurchaseService>();
        TestPurchaseService& test = *service;
        store->purchaseService = std::move(service);
        return test;
    }
    // Gives mantissa x 1000^magnitude exactly, so Power(100, 5) is 100 followed by fifteen zeros.
    // Amounts such as Power(100, 24) are far beyond the built-in integers.
    static mpz_class Power(int mantissa, int magnitude) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 1000, static_cast<unsigned long>(magnitude));
        return power * mantissa;
    }

    // Buys through the store and keeps what it came to; the store itself shows nothing.
    PurchaseResult Buy(const std::string& product) {
        PurchaseResult told;
        int answers = 0;
        // The callback writes to locals by reference, so the answer has to come before Buy
        // returns. Counting the answers catches both a purchase that is never answered and one
        // answered twice.
        store->Buy(product, [&](const PurchaseResult& result) {
            told = result;
            ++answers;
        });
        EXPECT_EQ(answers, 1) << product;
        EXPECT_FALSE(popup->IsDialogShowing()) << "a service never opens a popup";
        return told;
    }

    IAPManager* store = nullptr;
};

TEST_F(IAPManagerTest, TheCombinedFirstPackOfSeasonOneCreditsABillionAndAFifthInFans) {
    UseTestStore();
    // In season 1 the first combined pack has magnitude 3, so it pays 1000^3 = 1,000,000,000 in
    // money and a fifth of that, 200,000,000, in followers.
    const PurchaseResult result = Buy("bundle_pack_1");
    EXPECT_EQ(user.money.InternalNumber(), mpz_class("1000000000"));
    EXPECT_EQ(user.fanFollowers.InternalNumber(), mpz_class("200000000"));
    EXPECT_EQ(result.outcome, PurchaseOutcome::Completed);
    EXPECT_EQ(result.header, IAPManager::SUCCESS_HEADER);
    EXPECT_EQ(result.message, "You gained $" + user.money.GetFormattedStringLongForm(5) +
                                  "\nYou gained " +
                                  user.fanFollowers.GetFormattedStringLongForm(5) + " followers");
    EXPECT_TRUE(result.moneyGained);
    EXPECT_TRUE(result.fansGained);
}

TEST_F(IAPManagerTest, EachCompletedPackTellsWhichAmountsGrew) {
    struct Case {
        const char* product;
        bool money, fans;
        const char* ending;
    };
    const Case cases[] = {
        {"money_pack_2", true, false, ""},
        {"fans_pack_3", false, true, " followers"},
        {"bundle_pack_4", true, true, " followers"},
    };
    UseTestStore();
    for (const Case& c : cases) {
        const PurchaseResult result = Buy(c.product);
        EXPECT_EQ(result.outcome, PurchaseOutcome::Completed) << c.product;
        EXPECT_EQ(result.moneyGained, c.money) << c.product;
        EXPECT_EQ(result.fansGained, c.fans) << c.product;
        // rfind with position 0 matches only at the very start, so this is a test for a prefix.
        EXPECT_EQ(result.message.rfind("You gained ", 0), 0u) << c.product;
        const std::string ending = c.ending;
        EXPECT_EQ(result.message.substr(result.message.size() - ending.size()), ending)
            << c.product;
    }
}

TEST_F(IAPManagerTest, ThePacksBuyButtonShowsThePurchaseOnTheTopBarAndInADialog) {
    UseTestStore();
    // Goes through the real button because showing the result is the screen's part: Buy itself
    // opens no dialog. Pack9 is expected to pay the same billion in season 1 as the first combined
    // pack.
    Find("Pack9")
        ->Find(StoreScreenBuilder::BUY_BUTTON)
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), mpz_class("1000000000"));
    EXPECT_TRUE(popup->IsDialogShowing());
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, IAPManager::SUCCESS_HEADER);
    EXPECT_EQ(popup->dialogMessage->text,
              "You gained $" + user.money.GetFormattedStringLongForm(5) + "\nYou gained " +
                  user.fanFollowers.GetFormattedStringLongForm(5) + " followers");
    EXPECT_FALSE(popup->iAPButton->activeSelf()) << "a plain message";
    EXPECT_EQ(Find("MoneyText")->GetComponent<engine::Text>()->text,
              "$" + user.money.GetFormattedStringLongFormForTopBar(10));
    EXPECT_EQ(Find("FansText")->GetComponent<engine::Text>()->text,
              user.fanFollowers.GetFormattedStringLongFormForTopBar(10));
}

TEST_F(IAPManagerTest, EachPackKindCreditsItsSizeForTheSeason) {
    struct Case {
        const char* product;
        int season;
        mpz_class money, fans;
    };
    // A size is a mantissa for the pack times a power of 1000 for the season. In season 5 the
    // second fan pack has follower magnitude 5, so it gives 10 x 1000^5. In season 11 the fourth
    // combined pack has magnitude 24, so it gives 100 x 1000^24 and a fifth of that in fans.
    // Seasons 3 and 4 sit on either side of the first range's end.
    const Case cases[] = {
        {"money_pack_1", 3, Power(1, 3), 0},
        {"money_pack_1", 4, Power(1, 4), 0},
        {"money_pack_4", 10, Power(100, 19), 0},
        {"fans_pack_2", 5, 0, Power(10, 5)},
        {"fans_pack_4", 20, 0, Power(500, 14)},
        {"bundle_pack_4", 11, Power(100, 24), Power(100, 24) / 5},
    };
    UseTestStore();
    for (const Case& c : cases) {
        // Purchases add to the balance, so both amounts start from zero for each case, and the
        // currency a pack doesn't sell must still be zero afterwards.
        user.money.SetToZero();
        user.fanFollowers.SetToZero();
        SetSeason(c.season);
        Buy(c.product);
        EXPECT_EQ(user.money.InternalNumber(), c.money) << c.product << " season " << c.season;
        EXPECT_EQ(user.fanFollowers.InternalNumber(), c.fans)
            << c.product << " season " << c.season;
    }
}

TEST_F(IAPManagerTest, LabelsNameEachPack) {
    SetSeason(1);
    // The expected labels are built with the same formatter from season 1's first packs: 1000^3 in
    // money, 5 x 1000^3 in fans, and for the combined pack 1000^3 with a fifth of it in fans.
    BrevaneUtils::Boilerplates::Money money;
    money.AddToEconomy(Power(1, 3));
    BrevaneUtils::Boilerplates::Followers fans;
    fans.AddToEconomy(Power(5, 3));
    EXPECT_EQ(store->DisplayMoney(1), "GET $" + money.GetFormattedString());
    EXPECT_EQ(store->DisplayFollowers(1), "GET " + fans.GetFormattedString() + " FANS");
    BrevaneUtils::Boilerplates::Followers fifth;
    fifth.AddToEconomy(Power(1, 3) / 5);
    EXPECT_EQ(store->DisplayMoneyAndFollowers(1),
              "GET $" + money.GetFormattedString() + " & " + fifth.GetFormattedString() + " FANS");
    store->ShowFollowersPanel();
    // Labels count from 1 through all twelve packs, while DisplayTexts is indexed from 0.
    for (int label = 1; label <= 12; ++label) {
        EXPECT_EQ(store->DisplayTexts[static_cast<size_t>(label - 1)]->text.rfind("GET ", 0), 0u)
            << label;
    }
}

TEST_F(IAPManagerTest, ThePlatformWithoutAStoreFailsEveryPurchaseAndCreditsNothing) {
    store->purchaseService = std::make_unique<UnavailablePurchaseService>();
    const PurchaseResult result = Buy("money_pack_4");
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_EQ(result.outcome, PurchaseOutcome::Failed);
    EXPECT_EQ(result.header, IAPManager::FAILURE_HEADER);
    // The message starts with the general failure text and carries the service's own reason after
    // it.
    EXPECT_EQ(result.message.rfind(IAPManager::FAILURE_MESSAGE, 0), 0u);
    EXPECT_NE(result.message.find(UnavailablePurchaseService::REASON), std::string::npos);
    EXPECT_FALSE(result.moneyGained || result.fansGained);
    // With a null service the purchase must still be answered once, as a failure. No service is
    // there to give a reason, so the message is the general text alone.
    store->purchaseService.reset();
    EXPECT_EQ(Buy("money_pack_4").message, IAPManager::FAILURE_MESSAGE)
        << "no purchase service at all";
}

TEST_F(IAPManagerTest, AFailedPurchaseShowsAPlainFailureDialogFromItsButton) {
    store->purchaseService = std::make_unique<UnavailablePurchaseService>();
    Find("Pack1")
        ->Find(StoreScreenBuilder::BUY_BUTTON)
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, IAPManager::FAILURE_HEADER);
    EXPECT_NE(popup->dialogMessage->text.find(UnavailablePurchaseService::REASON),
              std::string::npos);
    // The failure dialog can be closed, and it doesn't offer the store button to a player who has
    // just come from the store.
    EXPECT_TRUE(popup->GeneralCloseDialogBoxButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->iAPButton->activeSelf());
}

TEST_F(IAPManagerTest, ACallbackForAPackOutOfRangeIsRefusedAndLogged) {
    // Plain functions, not member pointers: GCC 12's vptr check misreads a member pointer
    // call here and the sanitizer build would fail the test for it.
    struct Case {
        PurchaseResult (*give)(IAPManager&, int);
        int n;
        const char* logged;
    };
    // Zero and a negative number stand for the values below the first pack. A number above 4 isn't
    // refused: pack 7 is credited as pack 4.
    const Case cases[] = {
        {[](IAPManager& s, int n) { return s.GiveMoney(n); }, 0,
         "Store: refused to credit money pack 0; packs are numbered from 1"},
        {[](IAPManager& s, int n) { return s.GiveFollowers(n); }, -3,
         "Store: refused to credit fan pack -3; packs are numbered from 1"},
        {[](IAPManager& s, int n) { return s.GiveMoneyAndFollowers(n); }, 0,
         "Store: refused to credit combined pack 0; packs are numbered from 1"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier one from passing for
        // this one.
        LogCapture log;
        const PurchaseResult result = c.give(*store, c.n);
        EXPECT_TRUE(log.Has(c.logged)) << c.logged;
        EXPECT_EQ(user.money.InternalNumber(), 0);
        EXPECT_EQ(user.fanFollowers.InternalNumber(), 0);
        EXPECT_EQ(result.outcome, PurchaseOutcome::Failed);
        EXPECT_EQ(result.header, IAPManager::FAILURE_HEADER);
    }
    LogCapture log;
    UseTestStore();
    // The test service completes the purchase here, and it's the store that turns it down because
    // the id isn't in its catalogue. A completed answer from a service is therefore not enough to
    // credit anything.
    EXPECT_EQ(Buy("gold_pack_1").outcome, PurchaseOutcome::Failed);
    EXPECT_TRUE(
        log.Has("Store: refused a completed purchase of 'gold_pack_1', which is not in the "
                "catalogue"));
    EXPECT_EQ(user.money.InternalNumber(), 0);
}

TEST_F(IAPManagerTest, TheRunsSeasonWinsOverTheStoredKeys) {
    SetSeason(1);
    // The stored season 1 would give 1000^3 for this pack, and the relay's season 4 gives 1000^4,
    // so the amount shows which of the two was used.
    engine::GameObject::Create("Season")->AddComponent<MatchProgressionRelay>()->SeasonNo = 4;
    store->GiveMoney(1);
    EXPECT_EQ(user.money.InternalNumber(), Power(1, 4));
}

TEST_F(IAPManagerTest, PackSevenIsPackFour) {
    SetSeason(2);
    store->GiveMoney(7);
    // Season 2 lies in the lowest range, where the fourth money pack has magnitude 5, so the
    // credit is 100 x 1000^5.
    EXPECT_EQ(user.money.InternalNumber(), Power(100, 5));
}

TEST_F(IAPManagerTest, TheStoreOpensOnlyAfterTheTutorialAndWhereTheBarLeadsBackOut) {
    engine::GameObject* panel = Find("IAPScreen");
    engine::GameObject* sponsors = Find("SponsorSelection");
    ASSERT_NE(store->NavigationBar.Get(), nullptr);
    engine::GameObject* bar = store->NavigationBar.Get();
    struct Case {
        int tutorialDone;
        bool sponsorsShowing;
        bool barShowing;
        bool opens;
    };
    // The bar is hidden over the season's sponsor and auction: a store opened there had no way
    // back to them.
    const Case cases[] = {{0, false, true, false},
                          {1, true, true, false},
                          {1, false, false, false},
                          {1, false, true, true}};
    for (const Case& c : cases) {
        // Closing the panel first makes its state after the call show what this case did, not what
        // an earlier one left open.
        panel->SetActive(false);
        sponsors->SetActive(c.sponsorsShowing);
        bar->SetActive(c.barShowing);
        // The stored key and a living TutorialMaster are given the same answer, so the case
        // doesn't depend on which of them the store asks.
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, c.tutorialDone);
        if (TutorialMaster* master = TutorialMaster::Instance())
            master->TutorialCompleted = c.tutorialDone;
        store->ShowFollowersPanel();
        EXPECT_EQ(panel->activeSelf(), c.opens)
            << c.tutorialDone << c.sponsorsShowing << c.barShowing;
    }
    // These checks rely on the last case being the one that opens the store. Its followers tab
    // must show, with the money tab hidden and the tab button wearing the active sprite.
    EXPECT_TRUE(store->FollowerPanel->activeSelf());
    EXPECT_FALSE(store->MoneyPanel->activeSelf());
    EXPECT_EQ(store->FollowersPanelButton->GetComponent<engine::Image>()->sprite,
              store->ActiveButtonSprite);
}

TEST_F(IAPManagerTest, TheTopBarAndTheStoreButtonOpenTheirTabs) {
    engine::GameObject* panel = Find("IAPScreen");
    Find("FansButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(store->FollowerPanel->activeSelf());
    // The store is already open here, so this press has to switch the tab.
    Find("MoneyButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(store->MoneyPanel->activeSelf());
    // The panel is closed so that the dialog's store button has to open it again by itself, and on
    // the money tab.
    panel->SetActive(false);
    popup->DisplayDialogMessage("Not enough money", true, "", 0);
    popup->iAPButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(store->MoneyPanel->activeSelf());
}

}  // namespace
}  // namespace shell_test
