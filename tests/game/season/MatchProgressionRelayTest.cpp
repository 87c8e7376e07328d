// The season state: targets, results, the save and the mending of damaged stored seasons.
#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/records/MatchProgressionSaveStructure.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Checks how the relay works out targets, records results, and loads, saves and mends a season.
// SetUp resets the engine before it opens the preferences in the test's folder and creates the
// relay, so a test begins with a relay of its own. Apart from the target test, the tests feed a
// made-up season through FromSaveStructure, act on the relay, and compare its public fields or the
// structure it hands back. Mending is tested with tables of stored values and the values expected
// after loading.
class MatchProgressionRelayTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Open(folder.Path());
        relay = engine::GameObject::Create("Relay")->AddComponent<MatchProgressionRelay>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Builds a season with the given number of fixtures, which may be too few or too many on
    // purpose. Seven fixtures use each nation once; with nine, the last two wrap round to Pakistan
    // and Australia.
    static MatchProgressionSaveStructure StoredSeason(int seasonNo, int matchNo, size_t fixtures) {
        const std::vector<std::string> nations = {"Pakistan",   "Australia",    "West Indies",
                                                  "England",    "South Africa", "New Zealand",
                                                  "Afghanistan"};
        MatchProgressionSaveStructure season;
        season.SeasonNo = seasonNo;
        season.MatchNo = matchNo;
        for (size_t i = 0; i < fixtures; ++i) {
            season.MatchNationPool.push_back(nations[i % nations.size()]);
            // Targets run 20, 25, 30 and so on whatever the season number, so for season 2 they
            // differ from what the relay computes. The round trip below therefore also shows that
            // stored targets are kept.
            season.MatchTargetList.push_back(20 + 5 * static_cast<int>(i));
            // The first match is a win with 30 runs, the second a loss with 30, and the rest have
            // no score, so neighbouring entries differ and a shifted index would show.
            season.PlayerMatchScoreList.push_back(i < 2 ? 30 : 0);
            season.WinStatusList.push_back(i == 0);
        }
        return season;
    }

    test_support::TempFolder folder;
    MatchProgressionRelay* relay = nullptr;
};

struct TargetCase {
    int season, match, target;
};

TEST_F(MatchProgressionRelayTest, TargetsGrowWithSeasonAndMatchUpToTheCap) {
    // The expected values follow 15 + 5 * season * match, held at 300. Season 9 match 6 gives 285,
    // match 7 would give 330 and is capped; season 40 reaches the cap at its second match.
    const TargetCase cases[] = {{1, 1, 20},  {1, 7, 50},  {3, 1, 30},   {3, 7, 120},
                                {9, 6, 285}, {9, 7, 300}, {40, 1, 215}, {40, 2, 300}};
    for (const TargetCase& c : cases) {
        relay->SeasonNo = c.season;
        relay->MatchNo = c.match;
        EXPECT_EQ(relay->FetchMatchTarget(), c.target)
            << "season " << c.season << " match " << c.match;
    }
}

TEST_F(MatchProgressionRelayTest, RecordingAResultAdvancesToTheNextFixture) {
    // Match 7 of 7 is the last fixture. MatchNo counts from 1 and MatchList from 0, so the result
    // lands in entry 6, and MatchNo 8, one past the last fixture, marks the ended season.
    relay->FromSaveStructure(StoredSeason(1, 7, 7));
    ASSERT_TRUE(relay->RecordResult(44, false));
    EXPECT_EQ(relay->MatchNo, 8);
    EXPECT_EQ(relay->MatchList[6].PlayerMatchScore, 44);
    EXPECT_FALSE(relay->IsSeasonInProgress());
    EXPECT_FALSE(relay->RecordResult(50, true)) << "an ended season has no fixture to record";
    EXPECT_EQ(relay->MatchNo, 8);
}

TEST_F(MatchProgressionRelayTest, TheSaveRoundTripsThroughTheFileAndTheKeys) {
    relay->FromSaveStructure(StoredSeason(2, 3, 7));
    Save save;
    relay->Serialize(save);
    ASSERT_TRUE(save.matchProgression.has_value());
    EXPECT_EQ(*save.matchProgression, StoredSeason(2, 3, 7));
    // Serialize fills the save and the preference keys together. The key suffix counts from 0, so
    // suffix 2 is the third fixture.
    EXPECT_EQ(engine::PlayerPrefs::GetString("MatchNationPool_2"), "West Indies");

    // Empties the relay first, so that the season compared below can come only from the keys: the
    // save passed in holds nothing.
    relay->FromSaveStructure({});
    relay->Deserialize(Save{});
    EXPECT_EQ(relay->ToSaveStructure(), StoredSeason(2, 3, 7)) << "the keys hold the season";
    EXPECT_EQ(relay->CurrentOpponent(), Nationality::WestIndies);
}

TEST_F(MatchProgressionRelayTest, TheKeysWinOverTheFileOnceInUse) {
    // The keys and the file get different seasons and match numbers, so the values read back show
    // which source was used.
    relay->FromSaveStructure(StoredSeason(2, 5, 7));
    relay->WriteToPreferences();
    Save file;
    file.matchProgression = StoredSeason(1, 2, 7);
    relay->Deserialize(file);
    EXPECT_EQ(relay->SeasonNo, 2);
    EXPECT_EQ(relay->MatchNo, 5);
}

// One damaged or intact season and what must be left of it. The name becomes part of the test
// name, so it may hold only letters, digits and underscores and must be unique.
struct MendCase {
    const char* name;
    int matchNo;
    size_t fixtures;
    int expectedSeason, expectedMatch;
    bool expectFixtures;
};

class MatchProgressionMendTest : public MatchProgressionRelayTest,
                                 public testing::WithParamInterface<MendCase> {};

TEST_P(MatchProgressionMendTest, AStoredSeasonIsAlwaysPlayable) {
    const MendCase& c = GetParam();
    relay->FromSaveStructure(StoredSeason(3, c.matchNo, c.fixtures));
    EXPECT_EQ(relay->SeasonNo, c.expectedSeason);
    EXPECT_EQ(relay->MatchNo, c.expectedMatch);
    EXPECT_EQ(relay->MatchNationPool.empty(), !c.expectFixtures);
    // The match list and the nation pool must agree in length even when the fixtures were dropped,
    // since both are indexed by match.
    EXPECT_EQ(relay->MatchList.size(), relay->MatchNationPool.size());
    if (relay->IsSeasonInProgress()) {
        EXPECT_NE(relay->CurrentMatch(), nullptr);
        EXPECT_NE(relay->CurrentOpponent(), Nationality::None);
    }
}

// The stored season is 3 in each row. A match number out of range is moved to 1 or to 8, one past
// the seventh fixture. A wrong fixture count drops the fixtures and steps the season back to 2, so
// that the next draw makes season 3 again.
const MendCase MEND_CASES[] = {
    {"AnIntactSeasonIsKept", 4, 7, 3, 4, true},
    {"AnEndedSeasonStaysEnded", 8, 7, 3, 8, true},
    {"AMatchNumberBelowOneStartsAtTheFirst", 0, 7, 3, 1, true},
    {"AMatchNumberPastTheEndEndsTheSeason", 40, 7, 3, 8, true},
    {"TooFewFixturesAreDrawnAgainUnderTheSameNumber", 5, 3, 2, 1, false},
    {"TooManyFixturesAreDrawnAgainUnderTheSameNumber", 2, 9, 2, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatchProgressionMendTest, testing::ValuesIn(MEND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeasonNumberCase {
    int stored;
    size_t fixtures;
    int expected;
};

class StoredSeasonNumberTest : public MatchProgressionRelayTest,
                               public testing::WithParamInterface<SeasonNumberCase> {};

TEST_P(StoredSeasonNumberTest, IsHeldWhereTheTargetsAndPrizesStayInRange) {
    const SeasonNumberCase& c = GetParam();
    relay->FromSaveStructure(StoredSeason(c.stored, 2, c.fixtures));
    EXPECT_EQ(relay->SeasonNo, c.expected);
    // Goes through the whole season because the target grows with both numbers: a huge stored
    // season could overflow the product and turn a later target negative.
    for (int match = 1; match <= relay->MaxMatches; ++match) {
        EXPECT_GT(relay->TargetOf(match), 0);
        EXPECT_LE(relay->TargetOf(match), MatchProgressionRelay::MAX_TARGET);
    }
}

// With seven fixtures the lowest season is 1, with none it is 0, so that the next draw gives
// season 1. The largest int without fixtures must still end at the maximum: limiting it first and
// stepping back afterwards would give one less.
INSTANTIATE_TEST_SUITE_P(Numbers, StoredSeasonNumberTest,
                         testing::Values(SeasonNumberCase{5, 7, 5},
                                         SeasonNumberCase{std::numeric_limits<int>::max(), 7,
                                                          MatchProgressionRelay::MAX_STORED_SEASON},
                                         SeasonNumberCase{std::numeric_limits<int>::max(), 0,
                                                          MatchProgressionRelay::MAX_STORED_SEASON},
                                         SeasonNumberCase{std::numeric_limits<int>::min(), 7, 1},
                                         SeasonNumberCase{-4, 0, 0}));

TEST_F(MatchProgressionRelayTest, AnUnknownNationMeansTheSeasonIsDrawnAgain) {
    MatchProgressionSaveStructure season = StoredSeason(4, 2, 7);
    // One unreadable name among seven is enough to drop the whole pool, and the season steps back
    // from 4 to 3.
    season.MatchNationPool[3] = "Atlantis";
    relay->FromSaveStructure(season);
    EXPECT_TRUE(relay->MatchNationPool.empty());
    EXPECT_EQ(relay->SeasonNo, 3) << "opening the season screen draws season 4 again";
}

}  // namespace
