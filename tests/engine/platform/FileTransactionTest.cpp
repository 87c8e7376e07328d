// Several files replaced as one: the old files become the backups, a failed step leaves the
// folder as it was, and a start finishes a recorded commit or drops an unrecorded one.
#include "tests/support/TempFolder.h"

#include "engine/platform/FileTransaction.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>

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
    EXPECT_THAT(folder.Entries(), ElementsAre("a", "a.bak", "b", "b.bak", "commit.journal.spare"));
}

// A step that fails before the journal leaves the old pair; after it, a start finishes the
// commit.
struct StopCase {
    const char* label;
    const char* step;
    const char* file;
    const char* afterRecovery;
    // Each file has a backup already, which the commit reuses.
    bool backups = false;
};

class FileTransactionStopTest : public FileTransactionTest,
                                public testing::WithParamInterface<StopCase> {};

TEST_P(FileTransactionStopTest, AStartFindsTheOldPairOrTheNewOne) {
    const StopCase& c = GetParam();
    if (c.backups) {
        folder.WriteFile("a.bak", "older a");
        folder.WriteFile("b.bak", "older b");
    }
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

INSTANTIATE_TEST_SUITE_P(
    Steps, FileTransactionStopTest,
    testing::Values(StopCase{"WriteFirst", "write", "a.next", "old a|old b"},
                    StopCase{"WriteSecond", "write", "b.next", "old a|old b"},
                    StopCase{"Journal", "journal", "journal", "old a|old b"},
                    StopCase{"BackUpFirst", "backup", "a.bak", "new a|new b"},
                    StopCase{"ReplaceFirst", "replace", "/a", "new a|new b"},
                    StopCase{"BackUpSecond", "backup", "b.bak", "new a|new b"},
                    StopCase{"ReplaceSecond", "replace", "/b", "new a|new b"},
                    StopCase{"RecycleFirst", "recycle", "a.bak", "old a|old b", true},
                    StopCase{"WriteSecondAfterRecycling", "write", "b.next", "old a|old b", true},
                    StopCase{"RecycleSecond", "recycle", "b.bak", "old a|old b", true},
                    StopCase{"JournalAfterRecycling", "journal", "journal", "old a|old b", true},
                    StopCase{"ReplaceFirstAfterRecycling", "replace", "/a", "new a|new b", true}),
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
    folder.WriteFile("b.tmp-Ab12Cd", "half of a later write");
    FileTransaction::Recover(folder.Path());
    EXPECT_EQ(Pair(), "new a|new b");
    EXPECT_THAT(folder.Entries(), ElementsAre("a", "a.bak", "b", "b.bak"));
}

// The old backup's file is written over as the new file, and the last journal as the next, so
// no blocks are freed and found anew; the file it replaces becomes the backup.
TEST_F(FileTransactionTest, TheOldBackupIsReusedForTheNewFile) {
    folder.WriteFile("a.bak", "older a");
    const auto inode = [this](const char* name) {
        struct stat info {};
        EXPECT_EQ(stat(folder.File(name).c_str(), &info), 0) << name;
        return info.st_ino;
    };
    const ino_t olderA = inode("a.bak");
    const ino_t oldA = inode("a");
    ASSERT_TRUE(CommitBoth());
    EXPECT_EQ(inode("a"), olderA);
    EXPECT_EQ(inode("a.bak"), oldA);
    EXPECT_EQ(Pair(), "new a|new b");
    EXPECT_EQ(folder.ReadFile("a.bak"), "old a");
    EXPECT_THAT(folder.Entries(), ElementsAre("a", "a.bak", "b", "b.bak", "commit.journal.spare"));
    const ino_t journal = inode("commit.journal.spare");
    ASSERT_TRUE(CommitBoth());
    EXPECT_EQ(inode("commit.journal.spare"), journal);
    EXPECT_EQ(inode("a"), oldA);
}

// A backup that is also known by another name is not written over: that name keeps it.
TEST_F(FileTransactionTest, ABackupLinkedElsewhereIsNeverReused) {
    folder.WriteFile("a.bak", "older a");
    std::filesystem::create_hard_link(folder.File("a.bak"), folder.File("kept"));
    ASSERT_TRUE(CommitBoth());
    EXPECT_EQ(folder.ReadFile("a"), "new a");
    EXPECT_EQ(folder.ReadFile("a.bak"), "old a");
    EXPECT_EQ(folder.ReadFile("kept"), "older a");
}

// A backup is the club's last good copy when the file itself is gone: it stays as it is.
TEST_F(FileTransactionTest, ABackupWithoutItsFileIsNeverReused) {
    std::filesystem::remove(folder.File("a"));
    folder.WriteFile("a.bak", "older a");
    ASSERT_TRUE(CommitBoth());
    EXPECT_EQ(folder.ReadFile("a"), "new a");
    EXPECT_EQ(folder.ReadFile("a.bak"), "older a");
}

// The journal is written in place: one cut short, even at the end of a line, is no commit.
TEST_F(FileTransactionTest, AJournalCutShortIsNoCommit) {
    const std::string journal = folder.File(FileTransaction::JOURNAL_NAME);
    std::string whole;
    FileTransaction::SetSeam([&](std::string_view step, const std::string&) {
        if (step == "backup" && whole.empty())
            whole = folder.ReadFile(FileTransaction::JOURNAL_NAME);
        return step != "backup";
    });
    EXPECT_FALSE(CommitBoth());
    FileTransaction::SetSeam({});
    ASSERT_EQ(std::count(whole.begin(), whole.end(), '\n'), 3) << whole;
    const std::size_t cuts[] = {whole.find('\n') + 1, whole.rfind('\n', whole.size() - 2) + 1,
                                whole.size() - 1, 3};
    for (std::size_t cut : cuts) {
        folder.WriteFile("a.next", "new a");
        folder.WriteFile("b.next", "new b");
        folder.WriteFile(FileTransaction::JOURNAL_NAME, whole.substr(0, cut));
        FileTransaction::Recover(folder.Path());
        EXPECT_EQ(Pair(), "old a|old b") << "cut at " << cut;
        EXPECT_THAT(folder.Entries(), ElementsAre("a", "b")) << "cut at " << cut;
    }
}

// A link planted where a staged file goes is never written through.
TEST_F(FileTransactionTest, ALinkInPlaceOfAStagedFileFailsTheCommit) {
    folder.WriteFile("elsewhere", "not ours");
    std::filesystem::create_symlink(folder.File("elsewhere"), folder.File("b.next"));
    EXPECT_FALSE(CommitBoth());
    EXPECT_EQ(folder.ReadFile("elsewhere"), "not ours");
    EXPECT_EQ(Pair(), "old a|old b");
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
