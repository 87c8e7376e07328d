// The pacing goals of the design notes, checked on the first season of autoplayed clubs of
// several seeds through the balance report each run writes. Where the game's own formulas keep
// a goal out of reach, the row holds the shortfall the notes give, so the data cannot drift
// further from the goal unnoticed.
#include "tests/e2e/GameSession.h"

#include "engine/platform/Clock.h"
#include "engine/platform/RunClock.h"
#include "engine/platform/SystemClock.h"
#include "game/autoplay/Autoplay.h"
#include "game/economy/BalanceReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using e2e::GameSession;

// One match and the menu visit before it.
struct Cycle {
    double income = 0;
    double campaigns = 0;
    double cheapest = 0;
    double care = 0;
    double campaignsPerSecond = 0;
    double fans = 0;
};

std::vector<Cycle> Cycles(const BalanceReport& report) {
    std::vector<Cycle> cycles;
    Cycle open;
    for (const BalanceRow& row : report.rows) {
        open.campaigns += row.campaigns;
        if (row.kind == BalanceReport::VISIT) {
            open.care = row.careForTeam;
            open.campaignsPerSecond = row.campaignsPerSecond;
            continue;
        }
        open.income = row.MatchIncome();
        open.cheapest = row.cheapest;
        open.fans = row.fans;
        cycles.push_back(open);
        open = Cycle{};
    }
    return cycles;
}

// The longest campaign runs this long, so an hour away pays at most this many seconds of it.
constexpr double LONGEST_CAMPAIGN_SECONDS = 150;

struct Goal {
    const char* name;
    // False when a cycle misses the goal as far as the notes allow.
    std::function<bool(const Cycle&, size_t index)> holds;
};

const Goal GOALS[] = {
    {"1: the match pays a quarter of the campaigns, or at most 6 times less in season 1",
     [](const Cycle& c, size_t) { return c.income * 4 * 6 >= c.campaigns; }},
    {"2: the next purchase costs half a match to ten matches in season 1",
     [](const Cycle& c, size_t) {
         return c.cheapest >= c.income / 2 && c.cheapest <= c.income * 10;
     }},
    {"3: caring for the XI costs at most 25 matches in season 1",
     [](const Cycle& c, size_t) { return c.care > 0 && c.care <= c.income * 25; }},
    {"5: a new club has fans in the thousands",
     [](const Cycle& c, size_t index) { return c.fans < 1e6 && (index > 0 || c.fans >= 1e3); }},
    {"6: what the running campaigns still pay is at most 100 matches in season 1",
     [](const Cycle& c, size_t) {
         return c.campaignsPerSecond * LONGEST_CAMPAIGN_SECONDS <= c.income * 100;
     }},
};

class PacingTest : public testing::Test {
  protected:
    // Headless time runs ahead of the wall, and campaigns must follow it as in the game.
    void SetUp() override { engine::Clock::SetCurrent(&clock); }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    BalanceReport FirstSeason(unsigned long long seed) {
        const std::string name = "pacing-" + std::to_string(getpid()) + "-" + std::to_string(seed);
        const std::string folder = GameSession::FreshFolder(name);
        const std::string path = folder + ".csv";
        BalanceReport report;
        {
            GameSession game(folder, seed);
            EXPECT_TRUE(game.started);
            EXPECT_EQ(Autoplay::Run(*game.app, 1, path), 0);
            game.quit = true;
        }
        std::string error;
        EXPECT_TRUE(BalanceReport::Read(path, report, error)) << error;
        std::filesystem::remove(path);
        std::filesystem::remove_all(folder);
        return report;
    }

    engine::RunClock clock{engine::SystemClock().UtcNow()};
};

TEST_F(PacingTest, TheFirstSeasonKeepsToTheGoalsForEverySeed) {
    for (unsigned long long seed : {3ull, 7ull, 11ull}) {
        const std::vector<Cycle> cycles = Cycles(FirstSeason(seed));
        ASSERT_EQ(cycles.size(), 7u) << "seed " << seed;
        for (const Goal& goal : GOALS) {
            for (size_t i = 0; i < cycles.size(); ++i) {
                const Cycle& c = cycles[i];
                EXPECT_TRUE(goal.holds(c, i))
                    << "goal " << goal.name << ", seed " << seed << ", match " << i + 1
                    << ": income " << c.income << ", campaigns " << c.campaigns << ", cheapest "
                    << c.cheapest << ", care " << c.care << ", per second " << c.campaignsPerSecond
                    << ", fans " << c.fans;
            }
        }
    }
}

}  // namespace
