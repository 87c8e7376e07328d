// What the match reads of the season: the relay's current fixture, the preference keys only
// when the run has no relay, and a safe answer when neither names a fixture.
#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/match/MatchSeason.h"
#include "game/persistence/SeasonPreferences.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The member folder is built before SetUp runs, so each test opens its preferences on a fresh,
// empty directory. Resetting the engine on both sides keeps a relay created by one test from being
// found by the next.
class MatchSeasonTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Open(folder.Path());
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Season 1 as the relay holds it: India first, then Australia.
    static MatchProgressionRelay& Relay(int matchNo) {
        // MatchSeason's calls take no arguments, so the relay only has to exist in the scene for
        // them to find it. The reference is for tests that change the relay afterwards.
        auto* relay = engine::GameObject::Create("Relay")->AddComponent<MatchProgressionRelay>();
        relay->SeasonNo = 1;
        relay->MatchNo = matchNo;
        relay->MatchNationPool = {Nationality::India, Nationality::Australia};
        relay->MatchList = {{.MatchNo = 1, .MatchTarget = 20}, {.MatchNo = 2, .MatchTarget = 25}};
        return *relay;
    }

    // Keys left by another season, which the relay's state must win over.
    static void StoreOtherSeason(int matchNo) {
        MatchProgressionSaveStructure season;
        season.SeasonNo = 4;
        season.MatchNo = matchNo;
        season.MatchNationPool = {"England", "Pakistan"};
        // Targets 35 and 55 and both nations differ from the relay's, so a result shows at once
        // which source was read.
        season.MatchTargetList = {35, 55};
        season.PlayerMatchScoreList = {0, 0};
        season.WinStatusList = {false, false};
        SeasonPreferences::Write(season);
    }

    test_support::TempFolder folder;
};

TEST_F(MatchSeasonTest, TheFirstMatchIsAgainstTheRelaysFirstFixtureNotTheStoredKeys) {
    // The stored match number differs too: reading the keys here would give Pakistan and 55
    // instead of India and 20.
    StoreOtherSeason(2);
    Relay(1);
    EXPECT_EQ(MatchSeason::Opponent(), Nationality::India);
    EXPECT_EQ(MatchSeason::FetchMatchTarget(), 20);
}

struct FixtureCase {
    int matchNo;
    Nationality opponent;
    int target;
};

TEST_F(MatchSeasonTest, AMatchNumberOutsideTheFixturesGivesNoOpponentAndTheFallbackTarget) {
    StoreOtherSeason(1);
    MatchProgressionRelay& relay = Relay(1);
    // Match numbers count from one, so 2 picks the second entry, while 3 is one past the end and 0
    // and -4 lie before the start. The keys hold a valid match 1 (England, 35), so None also
    // proves that a relay with a bad number does not fall through to them.
    const FixtureCase cases[] = {{2, Nationality::Australia, 25},
                                 {3, Nationality::None, MatchSeason::FALLBACK_TARGET},
                                 {0, Nationality::None, MatchSeason::FALLBACK_TARGET},
                                 {-4, Nationality::None, MatchSeason::FALLBACK_TARGET}};
    for (const FixtureCase& c : cases) {
        relay.MatchNo = c.matchNo;
        EXPECT_EQ(MatchSeason::Opponent(), c.opponent) << "match " << c.matchNo;
        EXPECT_EQ(MatchSeason::FetchMatchTarget(), c.target) << "match " << c.matchNo;
    }
}

TEST_F(MatchSeasonTest, WithoutARelayTheStoredKeysNameTheFixture) {
    // These two run before any key is written. The calls after StoreOtherSeason must then see the
    // new keys, so an earlier empty answer may not be remembered.
    EXPECT_EQ(MatchSeason::Opponent(), Nationality::None);
    EXPECT_EQ(MatchSeason::FetchMatchTarget(), MatchSeason::FALLBACK_TARGET);
    StoreOtherSeason(2);
    EXPECT_EQ(MatchSeason::Opponent(), Nationality::Pakistan);
    EXPECT_EQ(MatchSeason::FetchMatchTarget(), 55);
}

}  // namespace
