// Money and follower amounts as the save file keeps them: a 32-bit mantissa and a magnitude.
#pragma once

#include "game/economy/Economy.h"

#include <cstdint>
#include <string_view>

class SavedAmount {
  public:
    static constexpr int32_t HIGHEST_MAGNITUDE = 100;

    // Refreshes the amount's human scale and hands out its pair.
    static void Store(BrevaneUtils::Boilerplates::Economy& amount, float& shortNumber,
                      int32_t& magnitude);
    // Rebuilds the amount from a stored pair, to the nearest unit. A pair that is no amount
    // (negative, not a finite number, a magnitude out of range) is logged under `what` and gives 0.
    static void Restore(BrevaneUtils::Boilerplates::Economy& amount, float shortNumber,
                        int32_t magnitude, std::string_view what);
};
