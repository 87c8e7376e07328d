// Saved state of one merchandise item; the per-channel lists are indexed by advertising channel.
#pragma once

#include "game/persistence/records/MerchandiseAdvertiseInvestmentSaveStructure.h"

#include <cstdint>
#include <string>
#include <vector>

struct MerchandiseSaveStructure {
    static constexpr const char* CLASS_NAME = "MerchandiseSaveStructure";

    std::string merchandiseCategory;
    std::string merchandiseName;
    bool merchandiseLaunched = false;
    float merchandiseTotalLifetimeSalesMoneyShortNumber = 0;
    int32_t merchandiseTotalLifetimeSalesMoneyMagnitude = 0;
    std::vector<bool> merchandiseChecklistState;
    std::vector<int64_t> merchandiseAdEndCampaignTimeStamp;  // binary date-time form
    std::vector<int64_t> merchandiseAdExitTime;              // binary date-time form
    std::vector<MerchandiseAdvertiseInvestmentSaveStructure> merchandiseAdvertiseInvestment;

    bool operator==(const MerchandiseSaveStructure&) const = default;
};
