// The preference store: typed values, defaults, persistence, and recovery from a bad file.
#include "tests/support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Exercises the static preference store against a fresh temporary folder for each test. The
// fixture hooks the log before it opens the store, so warnings raised by opening or saving are
// collected for the tests to count and read. Values live in memory until Save; opening the same
// folder again drops them and reads the disk, which is how the tests tell what was really
// persisted. The parameterised fixtures write a bad store or a backup first and then open again,
// because the setup has already opened an empty folder.
class PlayerPrefsTest : public testing::Test {
  protected:
    void SetUp() override {
        previousLevel = Log::Level();
        // The sink still has to receive lines with the level at Off: the tests that expect a
        // warning depend on it.
        Log::SetLevel(LogLevel::Off);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // Relies on LogLevel being ordered by severity, so that errors are collected here as
            // well as warnings.
            if (level >= LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
        PlayerPrefs::Open(folder.Path());
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        Log::SetSink(nullptr);
        Log::SetLevel(previousLevel);
    }

    test_support::TempFolder folder;
    std::vector<std::string> warnings;
    LogLevel previousLevel = LogLevel::Info;
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("SFX"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SFX", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("MatchNationPool_0"), "");
    EXPECT_EQ(PlayerPrefs::GetString("MatchNationPool_0", "none"), "none");
    // Reading with a default must not store that default. A folder with no store yet is a normal
    // first start, hence no warning either.
    EXPECT_FALSE(PlayerPrefs::HasKey("SFX"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenAfterSave) {
    PlayerPrefs::SetInt("MatchNo", 3);
    PlayerPrefs::SetInt("Negative", -7);
    PlayerPrefs::SetString("MatchNationPool_0", "West Indies");
    // A quote, a newline and a non-ASCII letter must survive the trip through the JSON file.
    PlayerPrefs::SetString("Quote", "say \"hi\"\n\u00e9");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("MatchNo"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -7);
    EXPECT_EQ(PlayerPrefs::GetString("MatchNationPool_0"), "West Indies");
    EXPECT_EQ(PlayerPrefs::GetString("Quote"), "say \"hi\"\n\u00e9");
    EXPECT_TRUE(PlayerPrefs::HasKey("MatchNo"));
    // A first save leaves no temporary file behind and makes no backup, as there was no earlier
    // store to keep.
    EXPECT_THAT(folder.Entries(), ElementsAre(PlayerPrefs::FILE_NAME));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnReopen) {
    PlayerPrefs::SetInt("MatchNo", 3);
    PlayerPrefs::Open(folder.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("MatchNo"));
}

// Reading a key as the other type gives the caller's default, with no conversion. Setting it as
// the other type replaces the old value, and the reopen shows that the old integer was not left in
// the file beside the text.
TEST_F(PlayerPrefsTest, AKeyHoldsOneTypeAtATime) {
    PlayerPrefs::SetInt("Key", 5);
    EXPECT_EQ(PlayerPrefs::GetString("Key", "fallback"), "fallback");
    PlayerPrefs::SetString("Key", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Key"), "text");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Key"), "text");
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesEitherType) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("B", "b");
    PlayerPrefs::DeleteKey("A");
    PlayerPrefs::DeleteKey("B");
    // Deleting a key that does not exist is harmless.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheStoreOnDiskAtOnce) {
    PlayerPrefs::SetInt("TutorialNum", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    // One key is on disk and this one is in memory alone, so DeleteAll has to clear both places.
    PlayerPrefs::SetInt("Unsaved", 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialNum"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    // No Save comes before this reopen, so DeleteAll must have written the empty store itself. The
    // backup it left must not bring the old keys back.
    PlayerPrefs::Open(folder.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialNum"));
    // The store that was emptied is the backup.
    EXPECT_THAT(folder.Entries(),
                ElementsAre(PlayerPrefs::FILE_NAME, std::string(PlayerPrefs::FILE_NAME) + ".bak"));
}

// One bad store: its name becomes the test's suffix, and its reason is text the warning must
// contain.
struct CorruptCase {
    const char* name;
    const char* content;
    const char* reason;
};

class PlayerPrefsCorrupt : public PlayerPrefsTest,
                           public testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorrupt, IsLoggedMovedAsideAndReplacedByAnEmptyStore) {
    const CorruptCase& c = GetParam();
    folder.WriteFile(PlayerPrefs::FILE_NAME, c.content);
    PlayerPrefs::Open(folder.Path());

    std::string aside = std::string(PlayerPrefs::FILE_NAME) + ".corrupt-1";
    // Exactly one warning has to carry the store's path, the reason and the new name, so that a
    // player's lost settings can be traced from a single line.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(PlayerPrefs::FilePath()));
    EXPECT_THAT(warnings[0], HasSubstr(c.reason));
    EXPECT_THAT(warnings[0], HasSubstr(aside));
    // The moved file stands alone: opening does not write an empty store in its place, that waits
    // for the next save.
    EXPECT_THAT(folder.Entries(), ElementsAre(aside));
    EXPECT_EQ(folder.ReadFile(aside), c.content);
    EXPECT_FALSE(PlayerPrefs::HasKey("SFX"));

    PlayerPrefs::SetInt("SFX", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(folder.Path());
    // The default of 1 tells a stored 0 from a missing key, which would otherwise both read as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("SFX", 1), 0);
    EXPECT_EQ(warnings.size(), 1u);
}

// The first four cases fail as a whole document; the last three are valid JSON with one unusable
// value, and the warning names its key. One such value rejects the whole store. 4294967296 is 2 to
// the power 32, one more than even an unsigned 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, PlayerPrefsCorrupt,
    testing::Values(CorruptCase{"Truncated", "{\"SFX\": 1, \"VF", "not a JSON object"},
                    CorruptCase{"Garbage", "\x01\x02\xff", "not a JSON object"},
                    CorruptCase{"Empty", "", "not a JSON object"},
                    CorruptCase{"NotAnObject", "[1, 2]", "not a JSON object"},
                    CorruptCase{"FloatValue", "{\"SFX\": 1.5}", "SFX"},
                    CorruptCase{"IntTooLarge", "{\"SFX\": 4294967296}", "SFX"},
                    CorruptCase{"NestedValue", "{\"SFX\": {\"a\": 1}}", "SFX"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

struct BackupCase {
    const char* name;
    // The store's own file, or none.
    const char* content;
};

class PlayerPrefsBackup : public PlayerPrefsTest, public testing::WithParamInterface<BackupCase> {};

TEST_P(PlayerPrefsBackup, AStoreThatIsGoneOrUnreadableIsReadFromItsBackup) {
    if (GetParam().content)
        folder.WriteFile(PlayerPrefs::FILE_NAME, GetParam().content);
    // The backup says 4 while the truncated store says 5, so reading 4 proves where the value came
    // from.
    folder.WriteFile(std::string(PlayerPrefs::FILE_NAME) + ".bak", "{\"TutorialNum\": 4}");
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialNum"), 4);
    ASSERT_FALSE(warnings.empty());
    // The last warning is the one checked, as earlier ones may concern the damaged store itself.
    EXPECT_THAT(warnings.back(), HasSubstr(".bak"));
    // The backup is the store again after the next save.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialNum"), 4);
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsBackup,
                         testing::Values(BackupCase{"Missing", nullptr},
                                         BackupCase{"Truncated", "{\"TutorialNum\": 5, \"VF"}),
                         [](const testing::TestParamInfo<BackupCase>& info) {
                             return info.param.name;
                         });

// With .corrupt-1 taken, the newer file goes to .corrupt-2 and the older evidence is not
// overwritten.
TEST_F(PlayerPrefsTest, EarlierSetAsideFilesAreKept) {
    std::string first = std::string(PlayerPrefs::FILE_NAME) + ".corrupt-1";
    folder.WriteFile(first, "older");
    folder.WriteFile(PlayerPrefs::FILE_NAME, "newer garbage");
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(folder.ReadFile(first), "older");
    EXPECT_EQ(folder.ReadFile(std::string(PlayerPrefs::FILE_NAME) + ".corrupt-2"), "newer garbage");
}

TEST_F(PlayerPrefsTest, UnreadableStoreIsSetAsideToo) {
    // A folder under the store's name is something that cannot be read as a file. It is moved
    // aside whole, which frees the name for the save below.
    std::filesystem::create_directories(folder.File(PlayerPrefs::FILE_NAME));
    PlayerPrefs::Open(folder.Path());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("not a regular file"));
    EXPECT_TRUE(std::filesystem::is_directory(
        folder.File(std::string(PlayerPrefs::FILE_NAME) + ".corrupt-1")));
    PlayerPrefs::SetInt("SFX", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

// Opening a missing folder and saving into it give one warning in all, and the folder is not
// created. The failed save keeps the value in memory, so the run can go on with it.
TEST_F(PlayerPrefsTest, SaveIntoAMissingFolderFailsWithAnError) {
    PlayerPrefs::Open(folder.File("gone"));
    PlayerPrefs::SetInt("SFX", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("SFX"), 1);
}

}  // namespace
}  // namespace engine
