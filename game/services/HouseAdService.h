// The desktop's advertising service: its rewarded ads are our own house ads (HouseAdOverlay).
// Loads finish at the next frame; with ads switched off in the settings every load fails, so
// the game's "no ad" paths can be seen. Its banner is never drawn: no screen asks for one.
#pragma once

#include "engine/core/Ref.h"
#include "game/services/AdService.h"
#include "game/services/HouseAdOverlay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class HouseAdService : public AdService {
  public:
    static constexpr const char* NO_FILL = "No house ad: ads are switched off in the settings";

    HouseAdService(engine::Ref<HouseAdOverlay> overlay, bool adsAvailable);

    void SetAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId,
                                             BannerPosition position) override;
    void LoadRewardedInterstitial(
        const std::string& adUnitId, const AdRequest& request,
        std::function<void(std::unique_ptr<RewardedAd>)> onLoaded) override;
    void Update() override;

    // Delivers an answer at the next Update, as a platform's service answers later.
    void Post(std::function<void()> answer);
    bool AdsAvailable() const { return available; }
    const engine::Ref<HouseAdOverlay>& Overlay() const { return overlay; }
    const AdRequestConfiguration& Configuration() const { return configuration; }

  private:
    engine::Ref<HouseAdOverlay> overlay;
    bool available;
    AdRequestConfiguration configuration;
    std::vector<std::function<void()>> answers;
};
