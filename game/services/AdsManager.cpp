// Loading, showing and paying rewarded ads, and the banner.
#include "game/services/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsHelper.h"

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

using AnalyticsCall = void (AnalyticsHelper::*)(const std::string&);

// Takes the analytics method as a member pointer, so each reward kind names its own report;
// without an analytics instance nothing is reported.
void Report(AnalyticsCall call) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        (analytics->*call)(AnalyticsHelper::SUCCESSFUL);
}

}  // namespace

void AdsManager::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Log::Warning("A second AdsManager removes itself");
        engine::Destroy(this);
        return;
    }
    // Only the surviving manager gets this far, so a duplicate never replaces the instance others
    // already use.
    _instance = this;
    shouldPersist = true;
}

void AdsManager::Start() {
    if (!service) {
        engine::Log::Warning("AdsManager has no advertising service; no ads will be offered");
        return;
    }
    service->SetAppPauseOnBackground(true);
    service->SetRequestConfiguration(
        {.tagForChildDirectedTreatment = AdRequestConfiguration::ChildDirected::Unspecified,
         .testDeviceIds = settings.testDeviceIds});
    // The answer may come after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing this. It only sets a flag; Update starts the first load.
    engine::Ref<AdsManager> self(this);
    service->Initialize([self] {
        if (self)
            self->initialisationDone = true;
    });
}

void AdsManager::Update() {
    // Freed before the service delivers this frame's answers, so no event of a retired ad is still
    // running.
    retired.clear();
    if (!service)
        return;
    service->Update();
    // The completion is acted on at the frame after it arrived.
    if (initialisationDone && !initialised) {
        initialised = true;
        RequestAndLoadRewardedAd();
    }
}

// An ad may be replaced from inside one of its own events, so it is freed at the next frame.
void AdsManager::Retire(std::unique_ptr<RewardedAd> ad) {
    if (ad)
        retired.push_back(std::move(ad));
}

// The asker's callback is dropped without an answer, since the screen behind it may be going too.
// The ads are freed directly because no later Update would empty the retired list.
void AdsManager::OnDestroy() {
    rewardPending = false;
    onAdFinished = nullptr;
    rewardedAd.reset();
    rewardedInterstitialAd.reset();
    bannerView.reset();
    retired.clear();
}

// AdEarnRewards checks this flag, so a reward reported during shutdown pays nothing.
void AdsManager::OnApplicationQuit() {
    rewardPending = false;
}

AdRequest AdsManager::CreateAdRequest() const {
    return {.keywords = {settings.requestKeyword}};
}

// Passes the ad's reports on to the manager's public events, with one check that the manager still
// exists. It does not call AdClose, AdEarnRewards or the other handlers itself, so the flags they
// keep change only when something calls them.
void AdsManager::WireAdEvents(RewardedAd& ad) {
    engine::Ref<AdsManager> self(this);
    auto raise = [self](engine::Event<> AdsManager::*event) {
        if (self)
            (self.Get()->*event).Invoke();
    };
    ad.events.loaded = [raise] { raise(&AdsManager::OnAdLoadedEvent); };
    ad.events.failedToLoad = [raise](const std::string& error) {
        engine::Log::Info("Rewarded ad load failed: " + error);
        raise(&AdsManager::OnAdFailedToLoadEvent);
    };
    ad.events.opening = [raise] { raise(&AdsManager::OnAdOpeningEvent); };
    ad.events.failedToShow = [raise](const std::string& error) {
        engine::Log::Info("Rewarded ad show failed: " + error);
        raise(&AdsManager::OnAdFailedToShowEvent);
    };
    ad.events.closed = [raise] { raise(&AdsManager::OnAdClosedEvent); };
    ad.events.userEarnedReward = [raise] { raise(&AdsManager::OnUserEarnedRewardEvent); };
}

void AdsManager::RequestAndLoadRewardedAd() {
    // The ad on screen must keep its events until it closes; its close loads the next one.
    if (!service || adOnScreen)
        return;
    Retire(std::move(rewardedAd));
    rewardedAd = service->CreateRewardedAd(settings.rewardedAdUnitId);
    // The events are wired before Load, so an answer given during the call is not lost.
    WireAdEvents(*rewardedAd);
    rewardedAd->Load(CreateAdRequest());
}

// More than a query: without a loaded ad it also starts a new load. A loaded ad still gives false
// while one is on screen.
bool AdsManager::IsRewardedAdAvailable() {
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        RequestAndLoadRewardedAd();
        return false;
    }
    return !adOnScreen;
}

void AdsManager::ShowRewardedAd(AdRewards rewardType, const Money* rewardMoney, const Followers*,
                                AdFinished onFinished) {
    // Refused before adRewards, RewardMoney or the stored callback is touched, so the ad on screen
    // keeps its own reward and asker.
    if (adOnScreen) {
        engine::Log::Warning(std::string("An ad is already showing; ") + AdRewardsName(rewardType) +
                             " is not shown");
        if (onFinished)
            onFinished(AdOutcome::Unavailable);
        return;
    }
    adRewards = rewardType;
    engine::Log::Debug(std::string("Reward type: ") + AdRewardsName(rewardType));
    // Without an amount, RewardMoney keeps the one from an earlier call.
    if (rewardMoney)
        rewardMoney->DeepCopyTo(RewardMoney);
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        RequestAndLoadRewardedAd();
        if (onFinished)
            onFinished(AdOutcome::Unavailable);
        return;
    }
    engine::Log::Debug("rewardedAd loaded so showing it");
    // The flags and the callback are set before Show, because a failure reported from inside it
    // must find the asker to answer and the flags to clear.
    rewardPending = true;
    adOnScreen = true;
    onAdFinished = std::move(onFinished);
    rewardedAd->Show();
}

void AdsManager::AdEarnRewards() {
    engine::Log::Debug("Rewarded Earned...");
    if (!rewardPending) {
        engine::Log::Warning("A reward was reported with none due; nothing is paid");
        return;
    }
    // Cleared before any listener runs, so a second report from inside one pays nothing.
    rewardPending = false;
    switch (adRewards) {
        // This kind and DoubleFollowers raise no response event: the asker learns from the Watched
        // outcome that the reward is due.
        case AdRewards::DoubleMoney:
            engine::Log::Debug("REWARDED THIS MUCH " + RewardMoney.GetFormattedStringLongForm(0) +
                               "!");
            break;
        case AdRewards::BothDoubleFollowersAndDoubleMoney:
            engine::Log::Debug("called successfully");
            TwoTimesRewardEventResponse.Invoke();
            Report(&AnalyticsHelper::RegisterRewardedAd_DoubleMoneyAndFans_Info);
            break;
        case AdRewards::BoostAllConfidenceBy10:
            engine::Log::Debug("Boosting All");
            BoostAllConfidenceBy10EventResponse.Invoke();
            Report(&AnalyticsHelper::RegisterRewardedAd_BoostAll_Info);
            break;
        case AdRewards::FullHeal:
            engine::Log::Debug("Full Healed");
            FullHealEventResponse.Invoke();
            Report(&AnalyticsHelper::RegisterRewardedAd_FixtAll_Info);
            break;
        case AdRewards::DoubleFollowers:
            break;
    }
    // The ad still counts as on screen here; adOnScreen falls only in AdClose.
    Finish(AdOutcome::Watched);
}

// Told once: the asker may show the next ad from inside its answer.
void AdsManager::Finish(AdOutcome outcome) {
    // The callback is taken out before it is called, so one stored by a new ShowRewardedAd inside
    // it is not wiped. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    AdFinished finished = std::move(onAdFinished);
    onAdFinished = nullptr;
    if (finished)
        finished(outcome);
}

void AdsManager::AdLoaded() {
    engine::Log::Debug("Rewarded Loaded...");
}

void AdsManager::AdFailToLoad() {
    engine::Log::Debug("Rewarded Failed to Load...");
}

void AdsManager::AdOpen() {
    engine::Log::Debug("Rewarded Open...");
}

// Unlike AdClose, this starts no new load; the next availability check or show request does so if
// the ad is no longer loaded.
void AdsManager::AdFailedToShow() {
    engine::Log::Debug("Rewarded Failed to Show...");
    adOnScreen = false;
    rewardPending = false;
    Finish(AdOutcome::Unavailable);
}

// After a watched ad the callback is already used up, so Skipped reaches only an asker not yet
// answered. adOnScreen must be cleared before the reload, which returns at once while an ad is
// showing.
void AdsManager::AdClose() {
    engine::Log::Debug("Rewarded Close...");
    adOnScreen = false;
    rewardPending = false;
    Finish(AdOutcome::Skipped);
    RequestAndLoadRewardedAd();
}

// Replaces any earlier banner. Its load reports go to the same events as the rewarded ad's, so a
// listener cannot tell the two apart.
void AdsManager::RequestBannerAd() {
    if (!service)
        return;
    DestroyBannerAd();
    bannerView = service->CreateBanner(settings.bannerAdUnitId, AdService::BannerPosition::Top);
    engine::Ref<AdsManager> self(this);
    bannerView->events.loaded = [self] {
        if (self)
            self->OnAdLoadedEvent.Invoke();
    };
    bannerView->events.failedToLoad = [self](const std::string&) {
        if (self)
            self->OnAdFailedToLoadEvent.Invoke();
    };
    bannerView->Load(CreateAdRequest());
}

void AdsManager::ShowBanner() {
    engine::Log::Debug("Showing the banner");
    if (bannerView)
        bannerView->Show();
}

void AdsManager::HideBanner() {
    engine::Log::Debug("Hiding the banner");
    // This text is logged when there is no banner, since Hide is then not called; otherwise Hide
    // supplies the reason.
    std::string error = "there is no banner";
    if (!bannerView || !bannerView->Hide(error))
        engine::Log::Debug("Accept the situation, please: " + error);
}

void AdsManager::DestroyBannerAd() {
    if (!bannerView)
        return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdsManager::RequestAndLoadRewardedInterstitialAd() {
    if (!service)
        return;
    engine::Ref<AdsManager> self(this);
    service->LoadRewardedInterstitial(
        settings.rewardedInterstitialAdUnitId, CreateAdRequest(),
        [self](std::unique_ptr<RewardedAd> ad) {
            // An ad arriving after the manager is gone is freed when this callback returns, as the
            // callback owns it.
            if (!self || !ad)
                return;
            AdsManager* manager = self.Get();
            // Runs inside the ad's own event, so the ad goes to the retired list instead of being
            // destroyed under its running callback.
            auto forget = [self] {
                if (self)
                    self->Retire(std::move(self->rewardedInterstitialAd));
            };
            ad->events.closed = forget;
            ad->events.failedToShow = [forget](const std::string&) { forget(); };
            manager->rewardedInterstitialAd = std::move(ad);
        });
}

// Its reward grants nothing.
void AdsManager::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        RequestAndLoadRewardedAd();
        return;
    }
    rewardedInterstitialAd->events.userEarnedReward = [] {};
    rewardedInterstitialAd->Show();
}
