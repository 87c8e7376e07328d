// Saved lifetime spending on one advertising channel of a merchandise item.
#pragma once

#include <cstdint>

struct MerchandiseAdvertiseInvestmentSaveStructure {
    static constexpr const char* CLASS_NAME = "MerchandiseAdvertiseInvestmentSaveStructure";

    float shortNumber = 0;
    int32_t magnitude = 0;

    bool operator==(const MerchandiseAdvertiseInvestmentSaveStructure&) const = default;
};
