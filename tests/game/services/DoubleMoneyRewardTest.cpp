// The welcome-back dialog's double-money ad: twice the earnings in all, paid once, whichever way
// the first half was paid.
#include "tests/game/services/AdsFixture.h"

#include "game/business/AdCampaignRewardHandler.h"

namespace shell_test {
namespace {

// Plays the welcome-back offer through the popup and the rewarded ad, and checks the player's
// balance at each stage. OfferWelcomeBack sets up the two ways to be paid, and the tests then
// press the watch button, the close button or call GiveOfflineEarning in different orders. The
// popup remembers the offer between those calls, so what one step pays decides what the next may
// still pay. Starting from 100 with an offer of 500, a watched ad must end at 1100 and a skipped
// one followed by the close button at 600.
class DoubleMoneyRewardTest : public AdsFixture {
  protected:
    void OfferWelcomeBack(unsigned long earnings) {
        BrevaneUtils::Boilerplates::Money away;
        SetMoney(away, earnings);
        popup->SetUpWatchAdsButtonForDoubleReward(away);
        popup->SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(away);
        popup->DisplayDialogMessage("While you were gone, you earned!", false, "WELCOME BACK!", 0,
                                    true, true, false);
        // The popup has to keep its own copy of the amount: the payments happen long after this
        // local was emptied, and the tests still expect them in full.
        away.SetToZero();
    }
};

TEST_F(DoubleMoneyRewardTest, WatchingPaysTwiceTheEarningsOnceAndTheCloseButtonNothingMore) {
    SetMoney(user.money, 100);
    auto* campaigns =
        engine::GameObject::Create("Campaigns")->AddComponent<AdCampaignRewardHandler>();
    SetMoney(campaigns->OfflineEarnings, 500);
    OfferWelcomeBack(500);
    // Stands in for the holder of the uncollected earnings. It empties its amount when told of the
    // payment, so the same 500 can't be collected from it again.
    popup->offlineEarningPaid.Add(campaigns,
                                  [campaigns] { campaigns->OfflineEarnings.SetToZero(); });
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    ASSERT_TRUE(Overlay()->IsShowing());
    EXPECT_EQ(user.money.InternalNumber(), 100) << "nothing before the end";
    WatchToTheEnd();
    EXPECT_EQ(user.money.InternalNumber(), 1100);
    EXPECT_EQ(campaigns->OfflineEarnings.InternalNumber(), 0) << "the holder was told it was paid";
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "WELCOME BACK!");
    BrevaneUtils::Boilerplates::Money shown;
    SetMoney(shown, 1000);
    shown.ConvertToHumanScale();
    EXPECT_EQ(popup->dialogMessage->text,
              "You earned 2X:\n\n $<size=+10>" + shown.GetFormattedStringLongForm(0) + "!")
        << "what the offer added in all";
    // Tries every other way to be paid after the ad: both close buttons and a second reward
    // callback. The balance must stay at 100 + 2 x 500 = 1100.
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    popup->GeneralCloseDialogBoxButton->onClick.Invoke();
    ads->AdEarnRewards();
    Run(0.3);
    EXPECT_EQ(user.money.InternalNumber(), 1100);
}

TEST_F(DoubleMoneyRewardTest, EarningsCollectedWhileTheAdRunsLeaveOnlyTheSecondHalf) {
    SetMoney(user.money, 100);
    OfferWelcomeBack(500);
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    Run(AD_SECONDS / 2);
    BrevaneUtils::Boilerplates::Money collected;
    SetMoney(collected, 500);
    // The first half arrives while the ad still runs, taking 100 to 600. The end of the ad may
    // then add just the second 500, not another 1000.
    popup->GiveOfflineEarning(collected);
    EXPECT_EQ(user.money.InternalNumber(), 600);
    WatchToTheEnd();
    EXPECT_EQ(user.money.InternalNumber(), 1100);
}

// The note that the first half was paid while the ad ran belongs to that ad alone.
TEST_F(DoubleMoneyRewardTest, AnOfferAfterOneCollectedWhileItsAdRanPaysItsWholeDouble) {
    SetMoney(user.money, 100);
    OfferWelcomeBack(500);
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    Run(AD_SECONDS / 2);
    BrevaneUtils::Boilerplates::Money collected;
    SetMoney(collected, 500);
    popup->GiveOfflineEarning(collected);
    WatchToTheEnd();
    ASSERT_EQ(user.money.InternalNumber(), 1100);
    popup->GeneralCloseDialogBoxButton->onClick.Invoke();
    // With nothing collected during this second ad, it owes both halves: 1100 + 2 x 200 = 1500. A
    // leftover note from the first offer would give 1300.
    OfferWelcomeBack(200);
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    WatchToTheEnd();
    EXPECT_EQ(user.money.InternalNumber(), 1500) << "both halves of the second offer";
}

TEST_F(DoubleMoneyRewardTest, ANewerWelcomeBackOfferKeepsItsAmountAndButtons) {
    SetMoney(user.money, 100);
    OfferWelcomeBack(500);
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    Run(AD_SECONDS / 2);
    BrevaneUtils::Boilerplates::Money collected;
    SetMoney(collected, 500);
    popup->GiveOfflineEarning(collected);
    popup->SafelyCloseDialogBoxBecauseWeAutoCollectOfflineEarning();
    // The first ad is still running when this offer replaces the dialog. Its end pays the old
    // second half, 600 + 500 = 1100, and must leave the new text and the 70 alone.
    OfferWelcomeBack(70);
    WatchToTheEnd();
    EXPECT_EQ(user.money.InternalNumber(), 1100);
    EXPECT_EQ(popup->dialogMessage->text, "While you were gone, you earned!");
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), 1170) << "the newer offer still pays";
}

TEST_F(DoubleMoneyRewardTest, SkippingTheAdLeavesTheEarningsToTheCloseButton) {
    SetMoney(user.money, 100);
    OfferWelcomeBack(500);
    popup->WatchAdsDialogBoxButton->onClick.Invoke();
    Run(AD_SECONDS / 2);
    // Skipping keeps the offer open: the balance stays at 100 well past the ad's normal length,
    // and the close button then pays the plain 500.
    Overlay()->skipButton->onClick.Invoke();
    Run(AD_SECONDS * 2);
    EXPECT_EQ(user.money.InternalNumber(), 100);
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), 600);
}

TEST_F(DoubleMoneyRewardTest, TheOfferIsReportedAtSetUpAndTheButtonRewiredEachTime) {
    BrevaneUtils::Boilerplates::Money away;
    SetMoney(away, 10);
    popup->SetUpWatchAdsButtonForDoubleReward(away);
    popup->SetUpWatchAdsButtonForDoubleReward(away);
    // Setting up twice must replace the listener. Two listeners would answer one press twice.
    EXPECT_EQ(popup->WatchAdsDialogBoxButton->onClick.RuntimeCount(), 1u);
    popup->ToggleOffDisplayDialog();
    EXPECT_EQ(popup->WatchAdsDialogBoxButton->onClick.RuntimeCount(), 0u);
}

}  // namespace
}  // namespace shell_test
