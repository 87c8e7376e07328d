// The auction's orders of players: by name, by price and by level, and the stable sort by one.
#include "tests/support/RowName.h"

#include "game/roster/PlayerOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace roster_test {
namespace {

// The sign belongs to a compared with b; the test derives the reverse order from it, so a pair
// needs listing one way only.
struct NameCase {
    const char* a;
    const char* b;
    int sign;  // of CompareNames(a, b)
};

class PlayerNameOrderTest : public testing::TestWithParam<NameCase> {};

// Reduces a comparison result to -1, 0 or 1, so that the test depends on its sign and not its
// size: -7 gives 0 - 1 = -1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST_P(PlayerNameOrderTest, LettersFirstThenLengthThenLowerCase) {
    const NameCase& c = GetParam();
    EXPECT_EQ(Sign(PlayerOrder::CompareNames(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(PlayerOrder::CompareNames(c.b, c.a)), -c.sign) << "the other way round";
}

// Case matters only between names that are otherwise equal. The first letter whose case differs
// then decides: "aLi" and "alI" part at the second letter, where the lower-case l puts "alI"
// first.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameOrderTest,
    testing::Values(NameCase{"Asif", "Babar", -1}, NameCase{"asif", "Babar", -1},
                    NameCase{"Zaheer", "azhar", 1}, NameCase{"Ali", "Alim", -1},
                    NameCase{"ali", "Ali", -1}, NameCase{"aLi", "alI", 1},
                    NameCase{"Rohit", "Rohit", 0}, NameCase{"", "A", -1}, NameCase{"", "", 0}),
    [](const auto& info) { return test_support::RowName(info.param.a, info.param.b); });

struct Entry {
    const char* name;
    double shortNumber;
    int magnitude;
    float performance;
};

// The returned vector owns the players. Each has its own allocation, so raw pointers to them
// survive a move or growth of the vector.
std::vector<std::unique_ptr<Player>> Players(const std::vector<Entry>& entries) {
    std::vector<std::unique_ptr<Player>> players;
    for (const Entry& e : entries) {
        auto player = std::make_unique<Player>();
        player->playerName = e.name;
        player->playerMoney.shortNumber = e.shortNumber;
        player->playerMoney.magnitude = e.magnitude;
        player->playerPerformance = e.performance;
        players.push_back(std::move(player));
    }
    return players;
}

struct SortCase {
    const char* name;
    PlayerOrder::Comparison compare;
    bool ascending;
    std::vector<std::string> order;
};

class PlayerSortTest : public testing::TestWithParam<SortCase> {};

// Chen and Dale tie on price and level, so they keep their listed order either way.
TEST_P(PlayerSortTest, SortsStablyByTheComparison) {
    const SortCase& c = GetParam();
    // Bose and Ames show that magnitude outranks the short number: 1.5 at magnitude 2 costs more
    // than 900 at magnitude 1.
    auto players = Players(
        {{"dale", 2, 2, 60}, {"Ames", 900, 1, 80}, {"Chen", 2, 2, 60}, {"Bose", 1.5, 2, 20}});
    // Borrowed pointers; players must outlive both this list and the sorted one.
    std::vector<const Player*> listed;
    for (const auto& player : players)
        listed.push_back(player.get());
    // The last argument maps a list item to the player to compare. The items here are players
    // already, so it returns them unchanged.
    const std::vector<const Player*> sorted = PlayerOrder::Sorted(
        listed, c.ascending, c.compare, [](const Player* player) { return player; });
    std::vector<std::string> names;
    for (const Player* player : sorted)
        names.push_back(player->playerName);
    EXPECT_EQ(names, c.order);
}

// The descending rows are not the ascending ones reversed. Reversing CostUp would put Chen before
// dale, but CostDown keeps dale first, as listed.
INSTANTIATE_TEST_SUITE_P(
    Orders, PlayerSortTest,
    testing::Values(
        SortCase{"NameUp", &PlayerOrder::CompareName, true, {"Ames", "Bose", "Chen", "dale"}},
        SortCase{"NameDown", &PlayerOrder::CompareName, false, {"dale", "Chen", "Bose", "Ames"}},
        SortCase{"CostUp", &PlayerOrder::CompareCost, true, {"Ames", "Bose", "dale", "Chen"}},
        SortCase{"CostDown", &PlayerOrder::CompareCost, false, {"dale", "Chen", "Bose", "Ames"}},
        SortCase{"LevelUp", &PlayerOrder::CompareLevel, true, {"Bose", "dale", "Chen", "Ames"}},
        SortCase{"LevelDown", &PlayerOrder::CompareLevel, false, {"Ames", "dale", "Chen", "Bose"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
