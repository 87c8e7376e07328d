// The five advertising channels and their tables: reach percentage, display name and campaign
// length.
#pragma once

#include <cstdint>
#include <string>

enum class Advertise : int32_t {
    RadioAds = 0,
    PrintMedia = 1,
    TVAds = 2,
    MobileAds = 3,
    Celebs = 4,
};

class AdvertiseHelper {
  public:
    static constexpr int CHANNEL_COUNT = 5;

    // 0 for a value that is no channel.
    static float GetIncreasePercentage(Advertise advertising);
    // Empty for a value that is no channel.
    static std::string ToString(Advertise advertise);
    // The enumeration name ("RadioAds"), which names the channel's card; empty for no channel.
    static std::string EnumName(Advertise advertise);
    // Campaign length in seconds; 180 for a value that is no channel.
    static int GetCampaignEndTime(Advertise advertise);
};
