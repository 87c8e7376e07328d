// The settings of the platform services, authored in data/settings.json: the web games portal's
// address, the push service's application id, the advertising service (whether ads are
// available, the house ad's length and cards, the ad unit ids) and the store (which purchase
// backend, and the product catalogue).
#pragma once

#include "engine/core/ScriptableObject.h"
#include "game/services/AdService.h"
#include "game/services/HouseAdOverlay.h"
#include "game/services/StoreTypes.h"

#include <string>
#include <vector>

struct AdSettings {
    // False: every ad load fails, so screens say that no ad is available.
    bool available = true;
    float houseAdSeconds = 5;
    AdsManagerSettings service;
    std::vector<HouseAdCard> houseAds;
};

struct StoreSettings {
    static constexpr const char* UNAVAILABLE_BACKEND = "unavailable";
    // Completes every purchase at once, as a store's sandbox does; for testing only.
    static constexpr const char* TEST_BACKEND = "test";

    std::string backend = UNAVAILABLE_BACKEND;
    std::vector<StoreProduct> products;
};

class ServiceSettings : public engine::ScriptableObject {
  public:
    static constexpr const char* FILE = "data/settings.json";
    static constexpr const char* ASSET_NAME = "ServiceSettings";

    std::string portalAddress;
    std::string pushNotificationAppId;
    AdSettings ads;
    StoreSettings store;

    // Reads assetFolder/data/settings.json; on failure `out` is untouched and error names the
    // file and the field.
    static bool Load(const std::string& assetFolder, ServiceSettings& out, std::string& error);
    // Loads the settings into the asset database (once); false with the reason on failure.
    static bool LoadIntoAssets(const std::string& assetFolder, std::string& error);
    // The loaded settings; none before LoadIntoAssets succeeded.
    static const ServiceSettings* Find();
};
