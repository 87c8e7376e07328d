// The season state in the preference keys, and the file's season seeding them only once.
#include "tests/support/TempFolder.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SeasonPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using testing::ElementsAre;

// Checks that SeasonPreferences stores a season in the preference keys, reads it back, and takes
// one from a Save only while the keys are not yet in use. NewSaveMethodUsed decides: when it is
// absent or 0 a season in the file is copied into the keys, and at 1 the keys stand. Lists take
// one key per fixture, the list's name followed by an index, with a separate count that may be
// damaged. The sample seasons built here have two fixtures, so that every list holds more than one
// entry.
MatchProgressionSaveStructure Season(int matchNo, const std::string& opponent, int target) {
    MatchProgressionSaveStructure season;
    season.MatchNo = matchNo;
    season.SeasonNo = 2;
    season.MatchNationPool = {opponent, "India"};
    season.MatchTargetList = {target, 150};
    season.PlayerMatchScoreList = {target + 1, 0};
    season.WinStatusList = {true, false};
    return season;
}

class SeasonPreferencesTest : public testing::Test {
  protected:
    // PlayerPrefs is reached through static calls, so each test opens it on its own empty folder.
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    test_support::TempFolder folder;
};

TEST_F(SeasonPreferencesTest, AnEmptyStoreReadsAsTheDefaults) {
    const MatchProgressionSaveStructure season = SeasonPreferences::Read();
    EXPECT_EQ(season, MatchProgressionSaveStructure{});
    // Reading must not mark the keys as in use, or the file's season could no longer seed them.
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeyStrings::NewSaveMethodUsed,
                                  PreferenceKeyStrings::NewSaveMethodUsed_DEFAULT),
              0);
}

TEST_F(SeasonPreferencesTest, WrittenKeysReadBackAndMarkTheKeysInUse) {
    SeasonPreferences::Write(Season(4, "West Indies", 180));
    EXPECT_EQ(SeasonPreferences::Read(), Season(4, "West Indies", 180));
    // Write sets the mark itself, so from now on Restore ignores the season in a file.
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeyStrings::NewSaveMethodUsed), 1);
    EXPECT_EQ(PlayerPrefs::GetString("MatchNationPool_0"), "West Indies");
    // Booleans are kept as integers, here true as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("WinStatusList_0"), 1);
    // The sample score is the target plus one: 180 + 1 = 181.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMatchScoreList_0"), 181);
}

struct RestoreCase {
    const char* name;
    int newSaveMethodUsed;  // -1: the key is absent
    bool fileHasSeason;
    // 6 means the keys won, 2 that the file's season did.
    int expectedMatchNo;
};

class SeasonRestoreTest : public SeasonPreferencesTest,
                          public testing::WithParamInterface<RestoreCase> {};

TEST_P(SeasonRestoreTest, TheKeysWinOverTheFileOnceTheyAreInUse) {
    const RestoreCase& c = GetParam();
    PlayerPrefs::SetInt(PreferenceKeyStrings::MatchNo, 6);
    // A negative value leaves the key unset, so a missing key and a stored 0 are tested as
    // separate rows.
    if (c.newSaveMethodUsed >= 0) {
        PlayerPrefs::SetInt(PreferenceKeyStrings::NewSaveMethodUsed, c.newSaveMethodUsed);
    }
    Save save;
    // Without a season in the file there is nothing to seed from, so the keys keep their 6
    // although the mark is 0.
    if (c.fileHasSeason)
        save.matchProgression = Season(2, "England", 120);
    EXPECT_EQ(SeasonPreferences::Restore(save).MatchNo, c.expectedMatchNo);
    // Restore has to copy a season taken from the file into the keys as well as return it.
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeyStrings::MatchNo), c.expectedMatchNo);
}

INSTANTIATE_TEST_SUITE_P(Keys, SeasonRestoreTest,
                         testing::Values(RestoreCase{"AbsentKeySeedsFromTheFile", -1, true, 2},
                                         RestoreCase{"ZeroSeedsFromTheFile", 0, true, 2},
                                         RestoreCase{"OneIgnoresTheFile", 1, true, 6},
                                         RestoreCase{"NoSeasonInTheFile", 0, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonPreferencesTest, ADamagedFixtureCountReadsAsNoFixtures) {
    // One count below zero and one just past the limit. Either has to be refused before it is used
    // as a number of fixtures to read.
    for (int count : {-3, SeasonPreferences::MAX_FIXTURES + 1}) {
        PlayerPrefs::SetInt(PreferenceKeyStrings::MatchNationPoolCount, count);
        EXPECT_TRUE(SeasonPreferences::Read().MatchNationPool.empty()) << count;
    }
}

// Keys are found by their exact text, so 0 must give "_0" and 12 must give "_12"; a padded index
// would miss values stored earlier.
TEST(PreferenceKeyStringsTest, IndexedKeysAppendTheIndexUnpadded) {
    EXPECT_EQ(PreferenceKeyStrings::Indexed(PreferenceKeyStrings::MatchTargetList_, 0),
              "MatchTargetList_0");
    EXPECT_EQ(PreferenceKeyStrings::Indexed(PreferenceKeyStrings::WinStatusList_, 12),
              "WinStatusList_12");
}

}  // namespace
