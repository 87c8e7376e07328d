// The three-way comparisons of players.
#include "game/roster/PlayerOrder.h"

#include <cctype>

// Compares two players by name, cost or rating, giving a negative number, 0 or a positive one;
// only the sign counts, as a name difference can exceed 1. Names are compared without case, then
// by length.
int PlayerOrder::CompareNames(const std::string& a, const std::string& b) {
    auto fold = [](unsigned char c) { return std::tolower(c); };
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        int d = fold(a[i]) - fold(b[i]);
        if (d != 0)
            return d;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < a.size(); ++i) {
        // Reached only when the names differ in case alone; lower case goes first, so "ann"
        // precedes "Ann".
        if (a[i] != b[i])
            return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    }
    return 0;
}

int PlayerOrder::CompareName(const Player& a, const Player& b) {
    return CompareNames(a.playerName, b.playerName);
}

int PlayerOrder::CompareCost(const Player& a, const Player& b) {
    // Magnitude decides before the short number, so both amounts must be in normalised human
    // scale.
    if (a.playerMoney.magnitude != b.playerMoney.magnitude)
        return a.playerMoney.magnitude < b.playerMoney.magnitude ? -1 : 1;
    if (a.playerMoney.shortNumber != b.playerMoney.shortNumber)
        return a.playerMoney.shortNumber < b.playerMoney.shortNumber ? -1 : 1;
    return 0;
}

int PlayerOrder::CompareLevel(const Player& a, const Player& b) {
    if (a.playerPerformance == b.playerPerformance)
        return 0;
    return a.playerPerformance < b.playerPerformance ? -1 : 1;
}
