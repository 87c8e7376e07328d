// The house ad objects behind the desktop's advertising service.
#include "game/services/HouseAdService.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

// One house ad. Answers queued for it are dropped once it is gone, as the caller replaces ads.
class HouseRewardedAd : public RewardedAd {
  public:
    HouseRewardedAd(HouseAdService& service, bool loaded) : service(service), loaded(loaded) {}

    void Load(const AdRequest&) override {
        // Whether ads are available is asked when the answer is delivered, not when the load is
        // requested.
        Later([this] {
            loaded = service.AdsAvailable();
            if (loaded && events.loaded)
                events.loaded();
            if (!loaded && events.failedToLoad)
                events.failedToLoad(HouseAdService::NO_FILL);
        });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        HouseAdOverlay* overlay = service.Overlay().Get();
        // The overlay is asked only when the ad is loaded. Its opening callback runs inside this
        // call, before shown is known.
        const bool shown = loaded && overlay && overlay->Show(Callbacks());
        if (!shown && events.failedToShow)
            events.failedToShow(loaded ? "the house ad cannot be shown now" : "not loaded");
        // A load is good for one call to Show, even a failed one. It is cleared last because the
        // failure message above still depends on it.
        loaded = false;
    }

  private:
    // The overlay may hold these callbacks after the ad is gone, so each carries a weak pointer to
    // token.
    HouseAdOverlay::Callbacks Callbacks() {
        std::weak_ptr<int> alive = token;
        auto call = [this, alive](std::function<void()> AdEvents::*event) {
            // The token is tested first, because events belongs to the ad and must not be read
            // once the ad is destroyed.
            if (!alive.expired() && events.*event)
                (events.*event)();
        };
        return {.opening = [call] { call(&AdEvents::opening); },
                .earned = [call] { call(&AdEvents::userEarnedReward); },
                .closed = [call] { call(&AdEvents::closed); }};
    }
    void Later(std::function<void()> answer) {
        std::weak_ptr<int> alive = token;
        // The answer captures the ad itself, so it may run only while token is alive.
        service.Post([alive, answer = std::move(answer)] {
            if (!alive.expired())
                answer();
        });
    }

    HouseAdService& service;
    bool loaded;
    // The ad holds the only strong pointer, so the weak copies expire with it. The number inside
    // is not used.
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

// A banner that keeps its state and is never drawn.
class HouseBanner : public BannerView {
  public:
    // Answers within the call, unlike a rewarded ad, so the loaded handler must be set beforehand.
    void Load(const AdRequest&) override {
        if (events.loaded)
            events.loaded();
    }
    void Show() override { showing = true; }
    bool Hide(std::string& error) override {
        if (destroyed) {
            error = "the banner is destroyed";
            return false;
        }
        showing = false;
        return true;
    }
    void Destroy() override {
        destroyed = true;
        showing = false;
    }
    bool IsShowing() const override { return showing; }

  private:
    bool showing = false;
    bool destroyed = false;
};

}  // namespace

HouseAdService::HouseAdService(engine::Ref<HouseAdOverlay> overlay, bool adsAvailable)
    : overlay(std::move(overlay)), available(adsAvailable) {}

void HouseAdService::SetRequestConfiguration(const AdRequestConfiguration& value) {
    configuration = value;
}

void HouseAdService::Initialize(std::function<void()> onComplete) {
    // An empty onComplete is harmless, since Update skips empty answers.
    Post(std::move(onComplete));
}

std::unique_ptr<RewardedAd> HouseAdService::CreateRewardedAd(const std::string&) {
    // Starts unloaded, so Load must succeed before Show can. The ad keeps a reference to this
    // service, which must outlive it.
    return std::make_unique<HouseRewardedAd>(*this, false);
}

std::unique_ptr<BannerView> HouseAdService::CreateBanner(const std::string&, BannerPosition) {
    return std::make_unique<HouseBanner>();
}

void HouseAdService::LoadRewardedInterstitial(
    const std::string&, const AdRequest&,
    std::function<void(std::unique_ptr<RewardedAd>)> onLoaded) {
    // The ad is handed over already loaded, or as null when ads are off. onLoaded is called
    // unchecked, so it must not be empty.
    Post([this, onLoaded = std::move(onLoaded)] {
        if (!available) {
            onLoaded(nullptr);
            return;
        }
        onLoaded(std::make_unique<HouseRewardedAd>(*this, true));
    });
}

void HouseAdService::Update() {
    // The queue is emptied before the answers run, so an answer that posts another does not
    // disturb this loop; the new one waits for the next Update.
    auto due = std::exchange(answers, {});
    for (auto& answer : due) {
        if (answer)
            answer();
    }
}

void HouseAdService::Post(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}
