// Rewarded ads: loading and availability, each reward kind paid exactly once per watched ad,
// and the ways an ad can end without paying.
#include "tests/game/services/AdsFixture.h"

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace shell_test {
namespace {

using EventPointer = engine::Event<> AdsManager::*;

// Ties a reward kind to the manager event that pays it. DoubleFollowers has no row, as a later
// test expects none of these events to fire for it.
struct KindCase {
    AdRewards kind;
    EventPointer event;
};

const KindCase EVENT_KINDS[] = {
    {AdRewards::BothDoubleFollowersAndDoubleMoney, &AdsManager::TwoTimesRewardEventResponse},
    {AdRewards::BoostAllConfidenceBy10, &AdsManager::BoostAllConfidenceBy10EventResponse},
    {AdRewards::FullHeal, &AdsManager::FullHealEventResponse},
};

class AdsManagerTest : public AdsFixture {
  protected:
    // The object is inactive while the component is added, because RewardListener subscribes in
    // OnEnable. Setting the event first and activating afterwards makes it subscribe to the event
    // asked for and not to its default.
    RewardListener* Listen(EventPointer event) {
        engine::GameObject* object = engine::GameObject::Create("Screen");
        object->SetActive(false);
        auto* listener = object->AddComponent<RewardListener>();
        listener->event = event;
        object->SetActive(true);
        return listener;
    }
};

TEST_F(AdsManagerTest, EachEventRewardIsPaidOnceToItsOwnListenerOnly) {
    for (const KindCase& c : EVENT_KINDS) {
        std::vector<RewardListener*> listeners;
        for (const KindCase& other : EVENT_KINDS)
            listeners.push_back(Listen(other.event));
        ASSERT_TRUE(ads->IsRewardedAdAvailable()) << AdRewardsName(c.kind);
        ads->ShowRewardedAd(c.kind);
        ASSERT_TRUE(Overlay()->IsShowing());
        Run(AD_SECONDS + 0.1);
        // The countdown is over, so the reward is due. The earn call and the event are repeated by
        // hand, before and after the close, to show that one watched ad still pays once.
        ads->AdEarnRewards();
        ads->OnUserEarnedRewardEvent.Invoke();
        Overlay()->closeButton->onClick.Invoke();
        ads->AdEarnRewards();
        Run(0.05);
        // The listeners were added in table order, so entry i listens to EVENT_KINDS[i]. The ad's
        // own listener must have 1 and the other two 0.
        for (size_t i = 0; i < listeners.size(); ++i) {
            const bool own = EVENT_KINDS[i].event == c.event;
            EXPECT_EQ(listeners[i]->paid, own ? 1 : 0) << AdRewardsName(c.kind) << " " << i;
            engine::Destroy(listeners[i]->gameObject());
        }
        Run(0.05);
    }
}

TEST_F(AdsManagerTest, AnAdThatEndsEarlyPaysNothing) {
    struct Case {
        const char* how;
        // The lambdas capture nothing, so they convert to a plain function pointer; the fixture is
        // passed in as the argument.
        void (*end)(AdsManagerTest&);
    };
    const Case cases[] = {
        {"skipped", [](AdsManagerTest& t) { t.Overlay()->skipButton->onClick.Invoke(); }},
        {"closed as soon as it may be",
         [](AdsManagerTest& t) {
             // Close does nothing before the countdown has run out, so this case still needs the
             // skip button to end the ad.
             t.Overlay()->Close();
             EXPECT_TRUE(t.Overlay()->IsShowing()) << "no close before the end";
             t.Overlay()->skipButton->onClick.Invoke();
         }},
        {"the game quit", [](AdsManagerTest&) { engine::Engine::SendApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        RewardListener* screen = Listen(&AdsManager::FullHealEventResponse);
        Run(0.05);
        ASSERT_TRUE(ads->IsRewardedAdAvailable()) << c.how;
        ads->ShowRewardedAd(AdRewards::FullHeal);
        Run(AD_SECONDS / 2);
        c.end(*this);
        // Runs well past the second the ad would have lasted, so a countdown still going would
        // show up as a payment. The earn call after it must find no reward pending.
        Run(AD_SECONDS * 2);
        ads->AdEarnRewards();
        EXPECT_EQ(screen->paid, 0) << c.how;
        EXPECT_FALSE(ads->IsRewardPending()) << c.how;
        EXPECT_FALSE(Overlay()->IsShowing()) << c.how;
        engine::Destroy(screen->gameObject());
    }
}

TEST_F(AdsManagerTest, TheAskerIsToldOnceHowItsAdEnded) {
    struct Case {
        const char* how;
        bool skip;
        AdOutcome outcome;
    };
    const Case cases[] = {
        {"watched to the end", false, AdOutcome::Watched},
        {"skipped", true, AdOutcome::Skipped},
    };
    for (const Case& c : cases) {
        Run(0.05);
        ASSERT_TRUE(ads->IsRewardedAdAvailable()) << c.how;
        // The callback holds this by reference, so the ad has to end within the same round, which
        // both branches below see to.
        std::vector<AdOutcome> told;
        ads->ShowRewardedAd(AdRewards::FullHeal, nullptr, nullptr,
                            [&told](AdOutcome outcome) { told.push_back(outcome); });
        EXPECT_TRUE(told.empty()) << c.how << ": nothing before the ad ends";
        if (c.skip) {
            Run(AD_SECONDS / 2);
            Overlay()->skipButton->onClick.Invoke();
            Run(AD_SECONDS * 2);
        } else {
            WatchToTheEnd();
        }
        // A late earn call must not tell the asker again; the comparison below allows exactly one
        // entry.
        ads->AdEarnRewards();
        Run(0.05);
        EXPECT_EQ(told, std::vector<AdOutcome>{c.outcome}) << c.how;
        EXPECT_FALSE(popup->IsDialogShowing()) << c.how << ": a service never opens a popup";
    }
}

// No frame runs between the second request and its check, so Unavailable has to arrive during the
// call itself. The first asker still hears Watched, and the second is not told anything more.
TEST_F(AdsManagerTest, AnAdThatCannotShowIsUnavailableAtOnceAndTheRunningOneStillEnds) {
    std::vector<AdOutcome> first;
    std::vector<AdOutcome> second;
    ads->ShowRewardedAd(AdRewards::FullHeal, nullptr, nullptr,
                        [&first](AdOutcome outcome) { first.push_back(outcome); });
    Run(AD_SECONDS / 2);
    ads->ShowRewardedAd(AdRewards::BoostAllConfidenceBy10, nullptr, nullptr,
                        [&second](AdOutcome outcome) { second.push_back(outcome); });
    EXPECT_EQ(second, std::vector<AdOutcome>{AdOutcome::Unavailable});
    WatchToTheEnd();
    EXPECT_EQ(first, std::vector<AdOutcome>{AdOutcome::Watched});
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdsManagerTest, APausedAdWaitsAndPaysOnceWatchedToTheEnd) {
    RewardListener* screen = Listen(&AdsManager::BoostAllConfidenceBy10EventResponse);
    ads->ShowRewardedAd(AdRewards::BoostAllConfidenceBy10);
    Run(AD_SECONDS / 2);
    engine::Engine::SendApplicationPause(true);
    // Half a second of the ad is left and three seconds pass, so the countdown would run out here
    // if the pause did not hold it. After the pause WatchToTheEnd covers the remaining half.
    Run(AD_SECONDS * 3);
    EXPECT_FALSE(Overlay()->HasRunOut()) << "the countdown waits while the game is paused";
    EXPECT_EQ(screen->paid, 0);
    engine::Engine::SendApplicationPause(false);
    WatchToTheEnd();
    EXPECT_EQ(screen->paid, 1);
}

TEST_F(AdsManagerTest, AScreenGoneBeforeTheAdEndsIsNotPaid) {
    RewardListener* screen = Listen(&AdsManager::TwoTimesRewardEventResponse);
    ads->ShowRewardedAd(AdRewards::BothDoubleFollowersAndDoubleMoney);
    Run(AD_SECONDS / 2);
    // Deactivating the screen runs its OnDisable, which takes it off the event before the reward
    // is paid. Coming back subscribes it again, but a payment already made is not repeated for it.
    screen->gameObject()->SetActive(false);
    WatchToTheEnd();
    EXPECT_EQ(screen->paid, 0);
    screen->gameObject()->SetActive(true);
    Run(0.1);
    EXPECT_EQ(screen->paid, 0) << "nothing is kept for it either";
}

// The second request must not replace the kind being earned: adRewards stays at FullHeal, and only
// the heal listener is paid when the ad ends.
TEST_F(AdsManagerTest, ASecondShowWhileAnAdRunsKeepsTheFirstReward) {
    RewardListener* heal = Listen(&AdsManager::FullHealEventResponse);
    RewardListener* boost = Listen(&AdsManager::BoostAllConfidenceBy10EventResponse);
    ads->ShowRewardedAd(AdRewards::FullHeal);
    Run(AD_SECONDS / 2);
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
    ads->ShowRewardedAd(AdRewards::BoostAllConfidenceBy10);
    EXPECT_EQ(ads->adRewards, AdRewards::FullHeal);
    WatchToTheEnd();
    EXPECT_EQ(heal->paid, 1);
    EXPECT_EQ(boost->paid, 0);
}

TEST_F(AdsManagerTest, ANewAdLoadsAfterEachCloseAndIsOfferedAFrameLater) {
    ads->ShowRewardedAd(AdRewards::FullHeal);
    Run(AD_SECONDS + 0.1);
    Overlay()->closeButton->onClick.Invoke();
    // Asked in the same frame as the close, before the next ad can load, so nothing is shown. A
    // few frames later an ad is available again.
    ads->ShowRewardedAd(AdRewards::FullHeal);
    EXPECT_FALSE(Overlay()->IsShowing()) << "the fresh ad has not loaded yet";
    Run(0.05);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
}

TEST_F(AdsManagerTest, TheMoneyOfTheRewardIsACopy) {
    BrevaneUtils::Boilerplates::Money prize;
    SetMoney(prize, 750);
    ads->ShowRewardedAd(AdRewards::BothDoubleFollowersAndDoubleMoney, &prize);
    // Clearing the caller's amount while the ad is open must leave the manager's 750 as it was, so
    // the caller may change or drop its own amount after the call.
    prize.SetToZero();
    EXPECT_EQ(ads->RewardMoney.InternalNumber(), 750);
    Overlay()->skipButton->onClick.Invoke();
}

// The whole effect expected of this kind is a log line: none of the three events fires and the
// user's money stays at 100. The capture has to exist before the ad is shown.
TEST_F(AdsManagerTest, ADoubleFollowersRewardOnlyLogs) {
    LogCapture log;
    std::vector<RewardListener*> listeners;
    for (const KindCase& c : EVENT_KINDS)
        listeners.push_back(Listen(c.event));
    SetMoney(user.money, 100);
    ads->ShowRewardedAd(AdRewards::DoubleFollowers);
    WatchToTheEnd();
    EXPECT_TRUE(log.Has("Rewarded Earned..."));
    for (RewardListener* listener : listeners)
        EXPECT_EQ(listener->paid, 0);
    EXPECT_EQ(user.money.InternalNumber(), 100);
}

TEST_F(AdsManagerTest, TheHouseAdCountsDownToItsCloseButton) {
    ads->ShowRewardedAd(AdRewards::FullHeal);
    HouseAdOverlay* overlay = Overlay();
    const std::string heading = overlay->headingText->text;
    // Either of the fixture's two tips may come up, so the test accepts both.
    EXPECT_TRUE(heading == "Tip one" || heading == "Tip two") << heading;
    EXPECT_EQ(overlay->countdownText->text, "Reward in 1");
    EXPECT_TRUE(overlay->skipButton->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->closeButton->gameObject()->activeSelf());
    // When the countdown runs out the two buttons change places: skip is hidden, close appears and
    // the progress bar is full. Until then skipping is the one way out that the overlay offers.
    Run(AD_SECONDS + 0.05);
    EXPECT_EQ(overlay->countdownText->text, HouseAdOverlay::REWARD_EARNED);
    EXPECT_FALSE(overlay->skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->closeButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->progressFill->fillAmount, 1);
    overlay->closeButton->onClick.Invoke();
    EXPECT_FALSE(overlay->panel->activeSelf());
}

TEST_F(AdsManagerTest, TheHouseAdCanBeShownOnlyOnceAtATime) {
    ads->ShowRewardedAd(AdRewards::FullHeal);
    EXPECT_FALSE(Overlay()->Show({}));
    Overlay()->skipButton->onClick.Invoke();
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
    engine::GameObject::Create("AdsManager2")->AddComponent<AdsManager>();
    // The second manager is gone after a few frames, and Instance must still be the first one.
    Run(0.05);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<AdsManager>().size(), 1u);
}

// Hiding with no banner logs a line and returns, so the calls after it work as usual. Destroying
// the banner clears the pointer, which leads back to the state the test began in.
TEST_F(AdsManagerTest, HidingAMissingBannerIsLoggedAndCarriesOn) {
    LogCapture log;
    ads->HideBanner();
    EXPECT_TRUE(log.Has("Accept the situation, please: there is no banner"));
    ads->RequestBannerAd();
    ads->ShowBanner();
    EXPECT_TRUE(ads->bannerView->IsShowing());
    ads->HideBanner();
    EXPECT_FALSE(ads->bannerView->IsShowing());
    ads->DestroyBannerAd();
    EXPECT_EQ(ads->bannerView, nullptr);
}

TEST_F(AdsManagerTest, TheRewardedInterstitialGrantsNothing) {
    std::vector<RewardListener*> listeners;
    for (const KindCase& c : EVENT_KINDS)
        listeners.push_back(Listen(c.event));
    ads->RequestAndLoadRewardedInterstitialAd();
    // The interstitial loads over the next frames, so it is checked for null before it is shown.
    // It plays in the same overlay, which is why WatchToTheEnd can finish it.
    Run(0.05);
    ASSERT_NE(ads->rewardedInterstitialAd, nullptr);
    ads->ShowRewardedInterstitialAd();
    WatchToTheEnd();
    EXPECT_EQ(ads->rewardedInterstitialAd, nullptr) << "forgotten once dismissed";
    for (RewardListener* listener : listeners)
        EXPECT_EQ(listener->paid, 0);
}

class AdsSwitchedOffTest : public AdsFixture {
  protected:
    void BeforeMenu() override {
        // Set before the base call, because AdsFixture::BeforeMenu copies the flag into the
        // settings it builds the manager from. A later change would not reach the manager.
        adsAvailable = false;
        AdsFixture::BeforeMenu();
    }
};

TEST_F(AdsSwitchedOffTest, NoAdIsEverOfferedOrShown) {
    // Asks over several frames, since a normal manager also says no until its first ad has loaded.
    // Here waiting must not help, and a request is answered with Unavailable.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ads->IsRewardedAdAvailable());
        Run(0.05);
    }
    std::vector<AdOutcome> told;
    ads->ShowRewardedAd(AdRewards::FullHeal, nullptr, nullptr,
                        [&told](AdOutcome outcome) { told.push_back(outcome); });
    Run(0.05);
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_FALSE(ads->IsRewardPending());
    EXPECT_EQ(told, std::vector<AdOutcome>{AdOutcome::Unavailable});
}

// A fresh manager before its first frame: nothing is loaded yet.
class AdsLoadingTest : public ShellFixture {};

// Built on ShellFixture so that the test runs the first frames itself. The manager says no when it
// has just been added and yes after two frames.
TEST_F(AdsLoadingTest, AskingBeforeTheLoadEndsIsFalseOnceThenTrue) {
    AdSettings settings;
    settings.houseAdSeconds = 1;
    settings.houseAds = {{"Tip", "Line"}};
    AdsManager* ads = AdsSceneSetup::AddAdsManager(settings);
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
    engine::Engine::Frame(FRAME);
    engine::Engine::Frame(FRAME);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
}

}  // namespace
}  // namespace shell_test
