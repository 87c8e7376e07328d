// The kinds of reward a rewarded ad is shown for.
#pragma once

#include <cstdint>

enum class AdRewards : int32_t {
    DoubleMoney = 0,
    DoubleFollowers = 1,
    BothDoubleFollowersAndDoubleMoney = 2,
    BoostAllConfidenceBy10 = 3,
    FullHeal = 4,
};

// The kind's name as the log writes it.
const char* AdRewardsName(AdRewards kind);
