// One running campaign: a channel of one product. Equal holders name the same product object
// (identity, not name) and the same channel.
#pragma once

#include "game/roster/AdvertiseHelper.h"

#include <cstddef>
#include <functional>

class Merchandise;

struct AdAndMerchHolder {
    Advertise ad = Advertise::RadioAds;
    Merchandise* merch = nullptr;
};

struct AdAndMerchHolderComparer {
    bool operator()(const AdAndMerchHolder& x, const AdAndMerchHolder& y) const {
        return x.merch == y.merch && x.ad == y.ad;
    }
    size_t operator()(const AdAndMerchHolder& holder) const {
        return std::hash<const Merchandise*>()(holder.merch) + static_cast<size_t>(holder.ad);
    }
};
