// Reading and checking data/settings.json.
#include "game/services/ServiceSettings.h"

#include "engine/core/AssetDatabase.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "game/framework/DataFile.h"
#include "game/services/CustomTabs.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

// Passed to the file read as its size limit, so an oversized file fails the load instead of being
// parsed.
constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;
// Matches the four-entry pack tables of the store; raising it means extending those tables too.
constexpr int HIGHEST_PACK = 4;
constexpr float LONGEST_HOUSE_AD_SECONDS = 60;

using Json = nlohmann::json;

// Returns false in every case, so a reader can report and leave in one statement.
// Fail("ads.available", "must be true or false", error) sets: data/settings.json: "ads.available"
// must be true or false.
bool Fail(const std::string& field, const char* what, std::string& error) {
    error = std::string(ServiceSettings::FILE) + ": \"" + field + "\" " + what;
    return false;
}

// A file name with no scheme and no folder, such as "more-games.html".
bool IsPageName(const std::string& address) {
    // A colon rules out anything with a scheme, and either slash rules out a path. "." and ".."
    // contain none of these but name folders, so they are refused separately. An empty address is
    // no page name either, so Load keeps it as it is.
    return !address.empty() && address.find_first_of(":/\\") == std::string::npos &&
           address != "." && address != "..";
}

// The pointer leads into the parsed tree and is valid only while that tree lives. A field written
// as null yields a pointer to a JSON null, which the callers' type checks then refuse like a
// missing field.
const Json* Field(const Json& object, const char* field) {
    auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

// The prefix `at` serves the error text only; the lookup uses `field` alone. With at "ads." and
// field "bannerAdUnitId" the message names "ads.bannerAdUnitId". An empty string is accepted.
bool ReadString(const Json& root, const char* field, std::string& out, std::string& error,
                const std::string& at = "") {
    const Json* value = Field(root, field);
    if (!value || !value->is_string())
        return Fail(at + field, "must be a string", error);
    out = value->get<std::string>();
    return true;
}

bool ReadObject(const Json& root, const char* field, const Json*& out, std::string& error) {
    out = Field(root, field);
    if (!out || !out->is_object())
        return Fail(field, "must be an object", error);
    return true;
}

// On success `out` points into `root` and nothing is copied. An empty list passes; a caller that
// needs entries checks for that itself.
bool ReadArray(const Json& root, const char* field, const Json*& out, std::string& error,
               const std::string& at) {
    out = Field(root, field);
    if (!out || !out->is_array())
        return Fail(at + field, "must be a list", error);
    return true;
}

// Items are appended as they are read, so a bad item leaves the earlier ones in `out`. That is
// harmless because Load fills a temporary and drops it on failure.
bool ReadStrings(const Json& root, const char* field, std::vector<std::string>& out,
                 std::string& error, const std::string& at) {
    const Json* list = nullptr;
    if (!ReadArray(root, field, list, error, at))
        return false;
    for (const Json& item : *list) {
        if (!item.is_string())
            return Fail(at + field, "must hold only strings", error);
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool ReadHouseAds(const Json& ads, AdSettings& out, std::string& error) {
    const Json* cards = nullptr;
    if (!ReadArray(ads, "houseAds", cards, error, "ads."))
        return false;
    if (cards->empty())
        return Fail("ads.houseAds", "must hold at least one card", error);
    for (const Json& card : *cards) {
        HouseAdCard read;
        // The object check comes first and stops the chain, so the fields are looked up only in an
        // object.
        if (!card.is_object() ||
            !ReadString(card, "heading", read.heading, error, "ads.houseAds[].") ||
            !ReadString(card, "line", read.line, error, "ads.houseAds[].")) {
            // A card that is not an object gets here with no message written, while a failed
            // ReadString has already named the exact field. Testing for an empty error keeps that
            // closer message, which relies on error being empty on entry.
            return error.empty() ? Fail("ads.houseAds", "must hold objects", error) : false;
        }
        out.houseAds.push_back(std::move(read));
    }
    return true;
}

bool ReadAds(const Json& root, AdSettings& out, std::string& error) {
    const Json* ads = nullptr;
    if (!ReadObject(root, "ads", ads, error))
        return false;
    const Json* available = Field(*ads, "available");
    if (!available || !available->is_boolean())
        return Fail("ads.available", "must be true or false", error);
    out.available = available->get<bool>();
    const Json* seconds = Field(*ads, "houseAdSeconds");
    // The type is tested before get<double>, which throws on a value that is not a number. Zero is
    // refused and 60 is accepted; fractions such as 7.5 pass.
    if (!seconds || !seconds->is_number() || seconds->get<double>() <= 0 ||
        seconds->get<double>() > LONGEST_HOUSE_AD_SECONDS) {
        return Fail("ads.houseAdSeconds", "must be a number of seconds from 0 to 60", error);
    }
    out.houseAdSeconds = seconds->get<float>();
    AdsManagerSettings& units = out.service;
    // The chain stops at the first field that fails, so error names the earliest bad field in this
    // order.
    return ReadString(*ads, "rewardedAdUnitId", units.rewardedAdUnitId, error, "ads.") &&
           ReadString(*ads, "rewardedInterstitialAdUnitId", units.rewardedInterstitialAdUnitId,
                      error, "ads.") &&
           ReadString(*ads, "bannerAdUnitId", units.bannerAdUnitId, error, "ads.") &&
           ReadString(*ads, "requestKeyword", units.requestKeyword, error, "ads.") &&
           ReadStrings(*ads, "testDeviceIds", units.testDeviceIds, error, "ads.") &&
           ReadHouseAds(*ads, out, error);
}

// Names match exactly, capitals included: "money" is refused. `out` keeps its value when the name
// is unknown.
bool ReadPackKind(const std::string& name, PackKind& out) {
    if (name == "Money") {
        out = PackKind::Money;
    } else if (name == "Followers") {
        out = PackKind::Followers;
    } else if (name == "MoneyAndFollowers") {
        out = PackKind::MoneyAndFollowers;
    } else {
        return false;
    }
    return true;
}

// The kind is read as text first and mapped afterwards, so a missing kind and an unknown one get
// different messages.
bool ReadProduct(const Json& item, StoreProduct& out, std::string& error) {
    const std::string at = "store.products[].";
    std::string kind;
    if (!item.is_object())
        return Fail("store.products", "must hold objects", error);
    if (!ReadString(item, "id", out.id, error, at) || !ReadString(item, "kind", kind, error, at) ||
        !ReadString(item, "price", out.price, error, at)) {
        return false;
    }
    if (!ReadPackKind(kind, out.kind))
        return Fail(at + "kind", "must be Money, Followers or MoneyAndFollowers", error);
    const Json* number = Field(item, "number");
    // Only whole numbers pass: 3 is accepted, while 3.0 is a floating-point value to the JSON
    // library and is refused, as are 0 and 5.
    if (!number || !number->is_number_integer() || number->get<int>() < 1 ||
        number->get<int>() > HIGHEST_PACK) {
        return Fail(at + "number", "must be a pack number from 1 to 4", error);
    }
    out.number = number->get<int>();
    return true;
}

bool ReadStore(const Json& root, StoreSettings& out, std::string& error) {
    const Json* store = nullptr;
    if (!ReadObject(root, "store", store, error) ||
        !ReadString(*store, "backend", out.backend, error, "store.")) {
        return false;
    }
    // Checking the name here makes a misspelt backend fail the load with the allowed names in the
    // message.
    if (out.backend != StoreSettings::UNAVAILABLE_BACKEND &&
        out.backend != StoreSettings::TEST_BACKEND) {
        return Fail("store.backend", "must be \"unavailable\" or \"test\"", error);
    }
    const Json* products = nullptr;
    if (!ReadArray(*store, "products", products, error, "store."))
        return false;
    // Unlike the house ads, the catalogue may be empty. The first bad product fails the whole
    // store.
    for (const Json& item : *products) {
        StoreProduct product;
        if (!ReadProduct(item, product, error))
            return false;
        out.products.push_back(std::move(product));
    }
    return true;
}

}  // namespace

// Everything is read into a local ServiceSettings and moved to `out` only after the last check has
// passed; this is what keeps `out` untouched on failure. A new field must be read into the local
// one and also moved across at the end.
bool ServiceSettings::Load(const std::string& assetFolder, ServiceSettings& out,
                           std::string& error) {
    std::string text;
    std::string readError;
    std::string path = assetFolder + "/" + FILE;
    // The check runs before the read because opening something like a named pipe could block.
    // Whichever step fails leaves its reason in readError.
    if (!engine::RegularFile::Check(path, readError) ||
        !engine::AtomicFile::Read(path, text, readError, MAX_SETTINGS_BYTES)) {
        error = std::string(FILE) + ": " + readError;
        return false;
    }
    Json root;
    // The parser reports bad JSON by throwing; this turns it into the false-and-error result used
    // by the rest of the loader.
    try {
        root = DataFile::Parse(FILE, text);
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    ServiceSettings read;
    // Any failing reader has already filled in error, so there is nothing to add here.
    if (!ReadString(root, "portalAddress", read.portalAddress, error) ||
        !ReadString(root, "pushNotificationAppId", read.pushNotificationAppId, error) ||
        !ReadAds(root, read.ads, error) || !ReadStore(root, read.store, error)) {
        return false;
    }
    // A bare page name is one of the game's own pages, shipped beside this file.
    out.portalAddress = IsPageName(read.portalAddress)
                            ? CustomTabs::PageAddress(assetFolder + "/data", read.portalAddress)
                            : std::move(read.portalAddress);
    // Only the four settings fields are assigned, so the asset name of `out` is left alone.
    out.pushNotificationAppId = std::move(read.pushNotificationAppId);
    out.ads = std::move(read.ads);
    out.store = std::move(read.store);
    return true;
}

bool ServiceSettings::LoadIntoAssets(const std::string& assetFolder, std::string& error) {
    // Settings already in the database are kept and the file is not read again, so later edits to
    // it have no effect through this call.
    if (Find())
        return true;
    auto settings = std::make_unique<ServiceSettings>();
    if (!Load(assetFolder, *settings, error))
        return false;
    // The name must be set before Add takes ownership: Find looks the asset up by it, and
    // `settings` is empty after the move.
    settings->SetName(ASSET_NAME);
    engine::AssetDatabase::Add(std::move(settings));
    return true;
}

const ServiceSettings* ServiceSettings::Find() {
    return engine::AssetDatabase::Find<ServiceSettings>(ASSET_NAME);
}
