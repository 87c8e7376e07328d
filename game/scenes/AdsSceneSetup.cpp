/*
 * Builds the house ad overlay and fills it from the settings, then creates a persistent AdsManager
 * whose service shows ads through that overlay and whose events call its own handlers.
 */
#include "game/scenes/AdsSceneSetup.h"

#include "engine/core/Engine.h"
#include "game/scenes/HouseAdOverlayBuilder.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdService.h"
#include "game/services/ServiceSettings.h"

#include <memory>

namespace {

void WireNotifications(AdsManager& ads) {
    // The handlers hold a Ref instead of a plain pointer and test it on each call, so an event
    // raised after the manager is gone does nothing.
    engine::Ref<AdsManager> self(&ads);
    auto wire = [self](engine::Event<>& event, void (AdsManager::*handler)()) {
        event.Add(self.Get(), [self, handler] {
            if (self)
                (self.Get()->*handler)();
        });
    };
    wire(ads.OnAdLoadedEvent, &AdsManager::AdLoaded);
    wire(ads.OnAdFailedToLoadEvent, &AdsManager::AdFailToLoad);
    wire(ads.OnAdOpeningEvent, &AdsManager::AdOpen);
    wire(ads.OnAdFailedToShowEvent, &AdsManager::AdFailedToShow);
    wire(ads.OnUserEarnedRewardEvent, &AdsManager::AdEarnRewards);
    wire(ads.OnAdClosedEvent, &AdsManager::AdClose);
}

}  // namespace

AdsManager* AdsSceneSetup::AddAdsManager(const AdSettings& settings) {
    HouseAdOverlay* overlay = HouseAdOverlayBuilder::Build();
    overlay->seconds = settings.houseAdSeconds;
    overlay->cards = settings.houseAds;
    engine::GameObject* object = engine::GameObject::Create("AdsManager");
    engine::DontDestroyOnLoad(object);
    auto* ads = object->AddComponent<AdsManager>();
    ads->settings = settings.service;
    // The service is given the overlay's plain pointer, so the overlay has to exist first and last
    // as long as the service.
    ads->service = std::make_unique<HouseAdService>(overlay, settings.available);
    WireNotifications(*ads);
    return ads;
}
