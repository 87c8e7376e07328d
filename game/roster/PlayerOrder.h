// The orders the auction lists players in: by name, by price and by level, each a three-way
// comparison, and a stable sort by one of them.
#pragma once

#include "game/roster/Player.h"

#include <algorithm>
#include <string>
#include <vector>

class PlayerOrder {
  public:
    // Below 0 when a goes first, 0 when they tie, above 0 when b goes first.
    using Comparison = int (*)(const Player& a, const Player& b);

    // Letters compare without case first; of two names equal so far, lower case goes first.
    static int CompareNames(const std::string& a, const std::string& b);
    static int CompareName(const Player& a, const Player& b);
    // By the price's human scale: the magnitude, then the mantissa.
    static int CompareCost(const Player& a, const Player& b);
    static int CompareLevel(const Player& a, const Player& b);

    // The items in the order of their players, lowest first or highest first; ties keep their
    // order. `playerOf` gives an item's player and is never given an item without one.
    template <typename Item, typename PlayerOf>
    static std::vector<Item> Sorted(std::vector<Item> items, bool ascending, Comparison compare,
                                    PlayerOf playerOf) {
        std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
            const int order = compare(*playerOf(a), *playerOf(b));
            return ascending ? order < 0 : order > 0;
        });
        return items;
    }
};
