// Reading and checking data/settings.json.
#include "game/services/ServiceSettings.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/DataFile.h"

#include <memory>

bool ServiceSettings::Load(const std::string& assetFolder, ServiceSettings& out,
                           std::string& error) {
    ServiceSettings read;
    try {
        const DataEntry root = DataFile::Open(assetFolder + "/" + FILE).Root();
        read.portalAddress = root.String("portalAddress");
        read.pushNotificationAppId = root.String("pushNotificationAppId");
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    out.portalAddress = std::move(read.portalAddress);
    out.pushNotificationAppId = std::move(read.pushNotificationAppId);
    return true;
}

bool ServiceSettings::LoadIntoAssets(const std::string& assetFolder, std::string& error) {
    if (Find())
        return true;
    auto settings = std::make_unique<ServiceSettings>();
    if (!Load(assetFolder, *settings, error))
        return false;
    settings->SetName(ASSET_NAME);
    engine::AssetDatabase::Add(std::move(settings));
    return true;
}

const ServiceSettings* ServiceSettings::Find() {
    return engine::AssetDatabase::Find<ServiceSettings>(ASSET_NAME);
}
