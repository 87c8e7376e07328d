// Tables of the advertising channels.
#include "game/roster/AdvertiseHelper.h"

#include <array>
#include <string_view>

namespace {

// The numeric value of a channel is the index into this table and the two below, so the order must
// follow the enumeration. A forgotten entry still compiles and reads as 0 here or as an empty text
// there.
constexpr std::array<float, AdvertiseHelper::CHANNEL_COUNT> INCREASE_PERCENTAGES = {2, 5, 10, 25,
                                                                                    80};
constexpr std::array<std::string_view, AdvertiseHelper::CHANNEL_COUNT> DISPLAY_NAMES = {
    "Radio Ads", "Print Media", "Television Ads", "Mobile Ads", "Influencers"};
constexpr std::array<std::string_view, AdvertiseHelper::CHANNEL_COUNT> ENUM_NAMES = {
    "RadioAds", "PrintMedia", "TVAds", "MobileAds", "Celebs"};
constexpr int LONGEST_CAMPAIGN_SECONDS = 150;
constexpr int CAMPAIGN_STEP_SECONDS = 30;
constexpr int UNKNOWN_CHANNEL_SECONDS = 180;

// An enumeration variable can hold any 32-bit number, for instance one cast from a loop index, so
// the getters ask this before they index a table.
bool IsChannel(Advertise advertise) {
    const auto value = static_cast<int32_t>(advertise);
    return value >= 0 && value < AdvertiseHelper::CHANNEL_COUNT;
}

}  // namespace

float AdvertiseHelper::GetIncreasePercentage(Advertise advertising) {
    return IsChannel(advertising) ? INCREASE_PERCENTAGES[static_cast<size_t>(advertising)] : 0.0f;
}

std::string AdvertiseHelper::ToString(Advertise advertise) {
    return IsChannel(advertise) ? std::string(DISPLAY_NAMES[static_cast<size_t>(advertise)])
                                : std::string();
}

std::string AdvertiseHelper::EnumName(Advertise advertise) {
    return IsChannel(advertise) ? std::string(ENUM_NAMES[static_cast<size_t>(advertise)])
                                : std::string();
}

int AdvertiseHelper::GetCampaignEndTime(Advertise advertise) {
    if (!IsChannel(advertise))
        return UNKNOWN_CHANNEL_SECONDS;
    // Each step up the enumeration shortens the campaign by 30 seconds: RadioAds gives 150 - 30 *
    // 0 = 150 and Celebs gives 150 - 30 * 4 = 30.
    return LONGEST_CAMPAIGN_SECONDS - CAMPAIGN_STEP_SECONDS * static_cast<int>(advertise);
}
