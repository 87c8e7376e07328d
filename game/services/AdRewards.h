// The kinds of reward a rewarded ad is shown for, and how a shown ad ended.
#pragma once

#include <cstdint>

enum class AdRewards : int32_t {
    DoubleMoney = 0,
    DoubleFollowers = 1,
    BothDoubleFollowersAndDoubleMoney = 2,
    BoostAllConfidenceBy10 = 3,
    FullHeal = 4,
};

// Watched to the end (the reward is due), closed before its end, or not shown at all.
enum class AdOutcome { Watched, Skipped, Unavailable };

// The kind's name as the log writes it.
const char* AdRewardsName(AdRewards kind);
