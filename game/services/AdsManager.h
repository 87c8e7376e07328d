// The game's one door to the advertising service: keeps one rewarded ad loaded, shows it for a
// reward kind, and tells the asker how it ended: watched to the end, skipped, or unavailable.
// Each shown ad pays at most once: a second earned report or a report after the ad closed pays
// nothing more. Screens that get their reward through an event listen only while enabled, so a
// screen that is gone is never paid. It never opens a popup: the asker shows the outcome.
#pragma once

#include "engine/core/Event.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"
#include "game/services/AdRewards.h"
#include "game/services/AdService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdsManager : public BrevaneUtils::Boilerplates::Singleton<AdsManager> {
  public:
    // How a shown, or refused, rewarded ad ended; told to its asker once.
    using AdFinished = std::function<void(AdOutcome)>;

    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::unique_ptr<RewardedAd> rewardedInterstitialAd;
    engine::Event<> OnAdLoadedEvent;
    engine::Event<> OnAdFailedToLoadEvent;
    engine::Event<> OnAdOpeningEvent;
    engine::Event<> OnAdFailedToShowEvent;
    engine::Event<> OnUserEarnedRewardEvent;
    engine::Event<> OnAdClosedEvent;
    BrevaneUtils::Boilerplates::Money RewardMoney;
    BrevaneUtils::Boilerplates::Followers RewardFollowers;
    engine::Event<> TwoTimesRewardEventResponse;
    engine::Event<> BoostAllConfidenceBy10EventResponse;
    engine::Event<> FullHealEventResponse;
    AdRewards adRewards = AdRewards::DoubleMoney;

    // Set by the scene data before the first frame.
    std::unique_ptr<AdService> service;
    AdsManagerSettings settings;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    AdRequest CreateAdRequest() const;
    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerAd();
    void RequestAndLoadRewardedAd();
    bool IsRewardedAdAvailable();
    void ShowRewardedAd(AdRewards rewardType,
                        const BrevaneUtils::Boilerplates::Money* rewardMoney = nullptr,
                        const BrevaneUtils::Boilerplates::Followers* rewardFollower = nullptr,
                        AdFinished onFinished = {});
    void AdEarnRewards();
    void AdLoaded();
    void AdFailToLoad();
    void AdOpen();
    void AdFailedToShow();
    void AdClose();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    // Whether a shown ad may still pay its reward, and whether one is on screen.
    bool IsRewardPending() const { return rewardPending; }
    bool IsAdShowing() const { return adOnScreen; }

  private:
    void WireAdEvents(RewardedAd& ad);
    void Finish(AdOutcome outcome);
    void Retire(std::unique_ptr<RewardedAd> ad);

    std::vector<std::unique_ptr<RewardedAd>> retired;
    bool initialised = false;
    bool initialisationDone = false;
    bool rewardPending = false;
    bool adOnScreen = false;
    AdFinished onAdFinished;
};
