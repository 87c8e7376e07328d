// Reading and checking data/settings.json.
#include "game/services/ServiceSettings.h"

#include "engine/core/AssetDatabase.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;

bool ReadString(const nlohmann::json& root, const char* field, std::string& out,
                std::string& error) {
    auto it = root.find(field);
    if (it == root.end() || !it->is_string()) {
        error = std::string(ServiceSettings::FILE) + ": \"" + field + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

bool ServiceSettings::Load(const std::string& assetFolder, ServiceSettings& out,
                           std::string& error) {
    std::string text;
    std::string readError;
    std::string path = assetFolder + "/" + FILE;
    if (!engine::RegularFile::Check(path, readError) ||
        !engine::AtomicFile::Read(path, text, readError, MAX_SETTINGS_BYTES)) {
        error = std::string(FILE) + ": " + readError;
        return false;
    }
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(FILE) + ": not a JSON object";
        return false;
    }
    ServiceSettings read;
    if (!ReadString(root, "portalAddress", read.portalAddress, error))
        return false;
    if (!ReadString(root, "pushNotificationAppId", read.pushNotificationAppId, error))
        return false;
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
