// The settings of the platform services: the web games portal's address and the push service's
// application id, authored in data/settings.json.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <string>

class ServiceSettings : public engine::ScriptableObject {
  public:
    static constexpr const char* FILE = "data/settings.json";
    static constexpr const char* ASSET_NAME = "ServiceSettings";

    std::string portalAddress;
    std::string pushNotificationAppId;

    // Reads assetFolder/data/settings.json; on failure `out` is untouched and error names the
    // file and the field.
    static bool Load(const std::string& assetFolder, ServiceSettings& out, std::string& error);
    // Loads the settings into the asset database (once); false with the reason on failure.
    static bool LoadIntoAssets(const std::string& assetFolder, std::string& error);
    // The loaded settings; none before LoadIntoAssets succeeded.
    static const ServiceSettings* Find();
};
