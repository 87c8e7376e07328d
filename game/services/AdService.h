// The advertising service the game relies on: initialisation, rewarded ads, rewarded-interstitial
// ads and a banner. Everything is called and calls back on the main thread: a backend whose
// platform answers elsewhere queues the answers and delivers them from Update.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdRequestConfiguration {
    enum class ChildDirected { Unspecified, Yes, No };
    ChildDirected tagForChildDirectedTreatment = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// The ad units and request settings the game configures the service with.
struct AdsManagerSettings {
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string bannerAdUnitId;
    std::vector<std::string> testDeviceIds;
    std::string requestKeyword;
};

// What one ad object reports. A rewarded ad reports userEarnedReward only when it was watched to
// the end, and always before closed.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> closed;
    std::function<void()> userEarnedReward;
};

// A full-screen ad: loaded once, shown once.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    AdEvents events;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    AdEvents events;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    // False with the reason when there is nothing to hide.
    virtual bool Hide(std::string& error) = 0;
    virtual void Destroy() = 0;
    virtual bool IsShowing() const = 0;
};

class AdService {
  public:
    enum class BannerPosition { Top, Bottom };

    virtual ~AdService() = default;
    // Whether the application is paused while an ad covers it (only one mobile platform uses it).
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    // The platform's adaptive full-width banner.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId,
                                                     BannerPosition position) = 0;
    // Calls back with the loaded ad, or with none when it could not be loaded.
    virtual void LoadRewardedInterstitial(
        const std::string& adUnitId, const AdRequest& request,
        std::function<void(std::unique_ptr<RewardedAd>)> onLoaded) = 0;
    // Once a frame, on the main thread: where queued answers are delivered.
    virtual void Update() = 0;
    // The application was paused or resumed (an ad on screen waits meanwhile).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application quits: an ad on screen is dropped without its reward.
    virtual void Quit() {}
};
