/*
 * Maps each reward kind to a fixed text for log lines.
 */
#include "game/services/AdRewards.h"

const char* AdRewardsName(AdRewards kind) {
    switch (kind) {
        case AdRewards::DoubleMoney:
            return "DoubleMoney";
        case AdRewards::DoubleFollowers:
            return "DoubleFollowers";
        case AdRewards::BothDoubleFollowersAndDoubleMoney:
            return "BothDoubleFollowersAndDoubleMoney";
        case AdRewards::BoostAllConfidenceBy10:
            return "BoostAllConfidenceBy10";
        case AdRewards::FullHeal:
            return "FullHeal";
    }
    // Reached when the value matches no enumerator, for instance a number cast to AdRewards.
    return "Unknown";
}
