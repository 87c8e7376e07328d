// Preparing the club's products, launching one by category, and the save file's merchandise list.
#include "game/roster/MerchandiseManager.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SavedAmount.h"

#include <optional>

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;
using engine::DateTime;

namespace {

// These texts are written to the save file and compared on loading. Changing one would make the
// entries in existing saves match no category, and they would be skipped.
constexpr const char* BAT_TEXT = "Bat";
constexpr const char* BALL_TEXT = "Ball";
constexpr const char* CAP_TEXT = "Cap";
constexpr const char* GLOVES_TEXT = "Gloves";
constexpr const char* JERSEY_TEXT = "Jersey";
constexpr const char* SUNGLASSES_TEXT = "Sunglasses";

// A vector of Bat pointers does not convert to a vector of Merchandise pointers, so the pointers
// are copied one by one. The products themselves are shared, not copied.
template <typename T>
std::vector<Merchandise*> AsProducts(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}

// A stored time that decodes to no date-time reads as never, so a damaged entry cannot start a
// campaign.
DateTime ReadTime(const std::vector<int64_t>& times, size_t channel, const std::string& what) {
    // A list shorter than the number of channels is accepted quietly: the missing channels read as
    // never, without the warning given for an unreadable time.
    if (channel >= times.size())
        return DateTime();
    std::optional<DateTime> time = DateTime::TryFromBinary(times[channel]);
    if (!time) {
        engine::Log::Warning("Save: " + what + " has no readable time; reading it as never");
        return DateTime();
    }
    return *time;
}

}  // namespace

// The handler added in Init captures this object, so it must be gone before the object is, or the
// next call of the event would use a dead pointer.
MerchandiseManager::~MerchandiseManager() {
    LeaveSaveRegistry();
}

void MerchandiseManager::Init() {
    SaveSystem::AddToRegistry.Add(this, [this](HashSet<ISaveable*>& r) { AddToSaveRegistry(r); });
    // Emptied first so that running Init again does not list each product twice.
    entireMerchandiseList.clear();
    UpdateEntireMerchandise(batMerchandises);
    UpdateEntireMerchandise(ballMerchandises);
    UpdateEntireMerchandise(capMerchandises);
    UpdateEntireMerchandise(glovesMerchandises);
    UpdateEntireMerchandise(jerseyMerchandises);
    UpdateEntireMerchandise(sunglassesMerchandises);
}

void MerchandiseManager::OnDisableCallback() {
    LeaveSaveRegistry();
}

void MerchandiseManager::LeaveSaveRegistry() {
    // Loops because Init adds a handler on each run, so more than one may be held under this key.
    // With none left it does nothing, which lets both the disable callback and the destructor call
    // it.
    while (SaveSystem::AddToRegistry.Contains(this))
        SaveSystem::AddToRegistry.Remove(this);
}

void MerchandiseManager::LaunchParticularMerchandise(int category, int index) {
    const std::vector<Merchandise*> list = CategoryList(category);
    // The sign is tested before the cast, which would turn -1 into a huge index. An unknown
    // category yields an empty list, so every index is refused there too.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !overseerLock)
        return;
    list[static_cast<size_t>(index)]->LaunchMerchandise(*overseerLock);
}

// Returns a fresh list of pointers on each call; changing that list does not change the manager's
// own.
std::vector<Merchandise*> MerchandiseManager::CategoryList(int category) const {
    switch (category) {
        case BATS:
            return AsProducts(batMerchandises);
        case BALLS:
            return AsProducts(ballMerchandises);
        case GLOVES:
            return AsProducts(glovesMerchandises);
        case CAPS:
            return AsProducts(capMerchandises);
        case JERSEYS:
            return AsProducts(jerseyMerchandises);
        case SUNGLASSES:
            return AsProducts(sunglassesMerchandises);
        default:
            return {};
    }
}

void MerchandiseManager::AddToSaveRegistry(HashSet<ISaveable*>& registry) {
    registry.Add(this);
}

void MerchandiseManager::Serialize(Save& saveFile) {
    // Replaces any list already in the record, so serializing twice does not double the entries.
    // The list is present even with no products, which tells an empty list from one that was never
    // saved.
    auto& list = saveFile.merchandiseList.emplace();
    SerializationParser(batMerchandises, BAT_TEXT, list);
    SerializationParser(ballMerchandises, BALL_TEXT, list);
    SerializationParser(capMerchandises, CAP_TEXT, list);
    SerializationParser(glovesMerchandises, GLOVES_TEXT, list);
    SerializationParser(jerseyMerchandises, JERSEY_TEXT, list);
    SerializationParser(sunglassesMerchandises, SUNGLASSES_TEXT, list);
}

// Every save stamps the exit times anew: the time away starts when the file was written, or
// outside the menu where the ticker stands still, when the campaign was last paid.
template <typename T>
void MerchandiseManager::SerializationParser(const std::vector<T*>& list, const char* category,
                                             std::vector<MerchandiseSaveStructure>& out) const {
    for (T* product : list) {
        // The reference holds only until the next entry is added to the same vector, since growth
        // may move the entries. It is therefore taken anew for each product.
        MerchandiseSaveStructure& entry = out.emplace_back();
        entry.merchandiseCategory = category;
        entry.merchandiseName = product->merchName;
        entry.merchandiseLaunched = product->isLaunched;
        SavedAmount::Store(product->merchandiseLifetimeSales,
                           entry.merchandiseTotalLifetimeSalesMoneyShortNumber,
                           entry.merchandiseTotalLifetimeSalesMoneyMagnitude);
        // All four lists grow by one in each pass, so position i means the same channel in each of
        // them. Restore depends on that order.
        for (int i = 0; i < AdvertiseHelper::CHANNEL_COUNT; ++i) {
            const auto c = static_cast<Advertise>(i);
            // Indexing adds a false mark for a channel that has no entry yet, so five marks are
            // written even for a product whose checklist is empty.
            entry.merchandiseChecklistState.push_back(product->merchAdvertisingCheckList[c]);
            entry.merchandiseAdEndCampaignTimeStamp.push_back(
                product->GetCampaignEndTimeStampObject(c).ToBinary());
            entry.merchandiseAdExitTime.push_back(product->ExitTimeToSave(c).ToBinary());
            auto& investment = entry.merchandiseAdvertiseInvestment.emplace_back();
            SavedAmount::Store(product->merchandiseLifetimeAdvertisingInvestments[c],
                               investment.shortNumber, investment.magnitude);
        }
    }
}

void MerchandiseManager::Deserialize(const Save& saveFile) {
    // An absent list means nothing was saved, so the products keep their present state. Products
    // that no entry names are left untouched as well.
    if (!saveFile.merchandiseList)
        return;
    for (const MerchandiseSaveStructure& entry : *saveFile.merchandiseList) {
        const std::string& category = entry.merchandiseCategory;
        // Category and name must both match, so equal names in two categories stay apart. An entry
        // that fits no product is logged and skipped, and loading goes on with the next.
        const bool found =
            (category == BAT_TEXT && DeserializationParser(batMerchandises, entry)) ||
            (category == BALL_TEXT && DeserializationParser(ballMerchandises, entry)) ||
            (category == CAP_TEXT && DeserializationParser(capMerchandises, entry)) ||
            (category == GLOVES_TEXT && DeserializationParser(glovesMerchandises, entry)) ||
            (category == JERSEY_TEXT && DeserializationParser(jerseyMerchandises, entry)) ||
            (category == SUNGLASSES_TEXT && DeserializationParser(sunglassesMerchandises, entry));
        if (!found)
            engine::Log::Info("Save: no product '" + entry.merchandiseName + "' of category '" +
                              category + "'; skipped");
    }
}

template <typename T>
bool MerchandiseManager::DeserializationParser(const std::vector<T*>& list,
                                               const MerchandiseSaveStructure& entry) {
    bool found = false;
    // The walk does not stop at the first match: every product of the category that shares the
    // name is restored from the same entry.
    for (T* product : list) {
        if (product->merchName != entry.merchandiseName)
            continue;
        Restore(*product, entry);
        found = true;
    }
    return found;
}

void MerchandiseManager::Restore(Merchandise& product, const MerchandiseSaveStructure& entry) {
    const std::string& name = entry.merchandiseName;
    product.isLaunched = entry.merchandiseLaunched;
    SavedAmount::Restore(product.merchandiseLifetimeSales,
                         entry.merchandiseTotalLifetimeSalesMoneyShortNumber,
                         entry.merchandiseTotalLifetimeSalesMoneyMagnitude, name + " sales");
    // Runs over all channels rather than the saved entries. Where a list is too short, the channel
    // becomes unbought, with times of never and no investment, instead of keeping values from
    // before the load.
    for (size_t i = 0; i < AdvertiseHelper::CHANNEL_COUNT; ++i) {
        const auto c = static_cast<Advertise>(i);
        const bool bought =
            i < entry.merchandiseChecklistState.size() && entry.merchandiseChecklistState[i];
        product.RestoreChannel(c, bought,
                               ReadTime(entry.merchandiseAdEndCampaignTimeStamp, i, name + " end"),
                               ReadTime(entry.merchandiseAdExitTime, i, name + " exit"));
        auto& investment = product.merchandiseLifetimeAdvertisingInvestments[c];
        // Zeroed before the length check, so that a missing pair leaves 0 and not the amount held
        // earlier.
        investment.SetToZero();
        if (i < entry.merchandiseAdvertiseInvestment.size()) {
            const auto& pair = entry.merchandiseAdvertiseInvestment[i];
            SavedAmount::Restore(investment, pair.shortNumber, pair.magnitude,
                                 name + " investment");
        }
    }
    // The reach is not part of the saved entry, so it is derived once all marks are in place. With
    // RadioAds and MobileAds bought it becomes 1 + 2 + 25 = 28.
    product.CalculateCumulativeAdvertisingPercentage();
}
