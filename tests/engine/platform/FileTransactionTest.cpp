// Several files replaced as one: the old files become the backups, a failed step leaves the
// folder as it was, and a start finishes a recorded commit or drops an unrecorded one.
#include "tests/support/TempFolder.h"

#include "engine/platform/FileTransaction.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
namespace {

using testing::ElementsAre;

class FileTransactionTest : public testing::Test {
  protected:
    void SetUp() override {
        folder.WriteFile("a", "old a");
        folder.WriteFile("b", "old b");
    }
    void TearDown() override { FileTransaction::SetSeam({}); }

    bool CommitBoth() {
        FileTransaction transaction;
        transaction.Stage(folder.File("a"), std::string_view("new a"));
        transaction.Stage(folder.File("b"), std::string_view("new b"));
        std::string error;
        return transaction.Commit(error);
    }
    std::string Pair() const { return folder.ReadFile("a") + "|" + folder.ReadFile("b"); }

    test_support::TempFolder folder;
};

TEST_F(FileTransactionTest, ReplacesEveryFileAndKeepsTheOldOnesAsBackups) {
    ASSERT_TRUE(CommitBoth());
    EXPECT_EQ(Pair(), "new a|new b");
    EXPECT_EQ(folder.ReadFile("a.bak"), "old a");
    EXPECT_EQ(folder.ReadFile("b.bak"), "old b");
    EXPECT_THAT(folder.Entries(), ElementsAre("a", "a.bak", "b", "b.bak"));
}

// A step that fails before the journal leaves the old pair; after it, a start finishes the
// commit.
struct StopCase {
    const char* label;
    const char* step;
    const char* file;
    const char* afterRecovery;
};

class FileTransactionStopTest : public FileTransactionTest,
                                public testing::WithParamInterface<StopCase> {};

TEST_P(FileTransactionStopTest, AStartFindsTheOldPairOrTheNewOne) {
    const StopCase& c = GetParam();
    bool stopped = false;
    FileTransaction::SetSeam([&](std::string_view step, const std::string& path) {
        stopped = stopped || (step == c.step && path.ends_with(c.file));
        return !stopped;
    });
    EXPECT_FALSE(CommitBoth());
    FileTransaction::SetSeam({});
    FileTransaction::Recover(folder.Path());
    EXPECT_EQ(Pair(), c.afterRecovery);
    EXPECT_FALSE(std::filesystem::exists(folder.File("a.next")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("b.next")));
    EXPECT_FALSE(std::filesystem::exists(folder.File(FileTransaction::JOURNAL_NAME)));
}

INSTANTIATE_TEST_SUITE_P(Steps, FileTransactionStopTest,
                         testing::Values(StopCase{"WriteFirst", "write", "a.next", "old a|old b"},
                                         StopCase{"WriteSecond", "write", "b.next", "old a|old b"},
                                         StopCase{"Journal", "journal", "journal", "old a|old b"},
                                         StopCase{"BackUpFirst", "backup", "a.bak", "new a|new b"},
                                         StopCase{"ReplaceFirst", "replace", "/a", "new a|new b"},
                                         StopCase{"BackUpSecond", "backup", "b.bak", "new a|new b"},
                                         StopCase{"ReplaceSecond", "replace", "/b", "new a|new b"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A journal whose staged files are not the ones it names belongs to a commit that finished:
// the files staged since, for a commit that never got its journal, are dropped.
TEST_F(FileTransactionTest, AJournalLeftBehindNeverVouchesForLaterStagedFiles) {
    FileTransaction::SetSeam(
        [](std::string_view step, const std::string&) { return step != "finish"; });
    ASSERT_TRUE(CommitBoth());
    FileTransaction::SetSeam({});
    ASSERT_TRUE(std::filesystem::exists(folder.File(FileTransaction::JOURNAL_NAME)));
    folder.WriteFile("a.next", "half of a later a");
    FileTransaction::Recover(folder.Path());
    EXPECT_EQ(Pair(), "new a|new b");
    EXPECT_FALSE(std::filesystem::exists(folder.File("a.next")));
    EXPECT_FALSE(std::filesystem::exists(folder.File(FileTransaction::JOURNAL_NAME)));
}

TEST_F(FileTransactionTest, SomethingThatIsNoFileInTheWayFailsBeforeAnythingIsWritten) {
    std::filesystem::create_directory(folder.File("b.bak"));
    EXPECT_FALSE(CommitBoth());
    EXPECT_EQ(Pair(), "old a|old b");
    EXPECT_THAT(folder.Entries(), ElementsAre("a", "b", "b.bak"));
}

}  // namespace
}  // namespace engine
