// Whole-file atomic writes and bounded reads.
#include "tests/support/TempFolder.h"

#include "engine/platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest makes a new fixture object for each test, so tests start with their own scratch
// folder and an empty error text.
class AtomicFileTest : public testing::Test {
  protected:
    test_support::TempFolder folder;
    std::string error;
};

TEST_F(AtomicFileTest, WritesANewFileAndLeavesNothingElse) {
    ASSERT_TRUE(AtomicFile::Write(folder.File("save"), std::string_view("hello"), error)) << error;
    EXPECT_EQ(folder.ReadFile("save"), "hello");
    // Comparing the whole folder listing would also reveal a temporary file left beside the
    // target.
    EXPECT_THAT(folder.Entries(), ElementsAre("save"));
}

TEST_F(AtomicFileTest, ReplacesAnOlderLongerFileWhole) {
    // The old content is 27 bytes and the new one 3, so writing over it without cutting it off
    // would leave a tail. The zero byte at the front shows that the data is not handled as a C
    // string.
    folder.WriteFile("save", "a much longer older content");
    const std::vector<std::uint8_t> bytes = {0x00, 0x01, 0xFF};
    ASSERT_TRUE(AtomicFile::Write(folder.File("save"), bytes, error)) << error;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(AtomicFile::Read(folder.File("save"), back, error)) << error;
    EXPECT_EQ(back, bytes);
    EXPECT_THAT(folder.Entries(), ElementsAre("save"));
}

TEST_F(AtomicFileTest, ParentThatIsAFileFailsCleanly) {
    folder.WriteFile("notafolder", "x");
    // The parent is a regular file, so nothing can be created below it. The error must name the
    // full target, and the file in the way must stay as it was.
    EXPECT_FALSE(AtomicFile::Write(folder.File("notafolder/save"), std::string_view("new"), error));
    EXPECT_THAT(error, HasSubstr("notafolder/save"));
    EXPECT_THAT(folder.Entries(), ElementsAre("notafolder"));
    EXPECT_EQ(folder.ReadFile("notafolder"), "x");
}

TEST_F(AtomicFileTest, FailedReplaceRemovesTheTemporaryFile) {
    // A file cannot be renamed over a folder, so the write gets as far as the replace step and
    // fails there. The listing then shows that the temporary file is gone and the folder kept.
    std::filesystem::create_directories(folder.File("save/inside"));
    EXPECT_FALSE(AtomicFile::Write(folder.File("save"), std::string_view("new"), error));
    EXPECT_THAT(error, HasSubstr("cannot replace"));
    EXPECT_THAT(folder.Entries(), ElementsAre("save"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("save/inside")));
}

// Runs in a child process: a file-size limit makes the write itself fail part-way, as a full disk
// would. Exits 0 when the write reported that failure.
[[noreturn]] void WriteBeyondTheSizeLimit(const std::string& target) {
    // By default this signal ends the process when the limit is passed. With it ignored, the write
    // call returns an error that AtomicFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // At most 16 of the 4096 bytes fit. The limit holds for the whole process, and an ordinary
    // process cannot raise its hard limit again, hence the child.
    limit.rlim_cur = 16;
    limit.rlim_max = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string failure;
    bool written = AtomicFile::Write(target, std::string(4096, 'n'), failure);
    // Leaves at once with the verdict, without exit handlers or static destructors. A write that
    // succeeds, or fails with some other message, gives 1.
    std::_Exit(!written && failure.find("cannot write") != std::string::npos ? 0 : 1);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldContent) {
    folder.WriteFile("save", "old content");
    // The limit and the ignored signal stay in the child, while the files are on disk for the
    // parent to check afterwards.
    EXPECT_EXIT(WriteBeyondTheSizeLimit(folder.File("save")), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.ReadFile("save"), "old content");
    EXPECT_THAT(folder.Entries(), ElementsAre("save"));
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    folder.WriteFile("save", "old");
    // Replacing by rename puts a new file in place, so the mode has to be carried over. 0640
    // differs from the usual defaults 0644 and 0600, so it would not come about by chance.
    std::filesystem::permissions(folder.File("save"), std::filesystem::perms(0640));
    ASSERT_TRUE(AtomicFile::Write(folder.File("save"), std::string_view("new"), error)) << error;
    EXPECT_EQ(std::filesystem::status(folder.File("save")).permissions(),
              std::filesystem::perms(0640));
}

TEST_F(AtomicFileTest, ReadRefusesWhatItCannotOrShouldNotRead) {
    std::string text;
    EXPECT_FALSE(AtomicFile::Read(folder.File("missing"), text, error));
    EXPECT_THAT(error, HasSubstr("missing"));
    std::filesystem::create_directories(folder.File("dir"));
    EXPECT_FALSE(AtomicFile::Read(folder.File("dir"), text, error));
    EXPECT_THAT(error, HasSubstr("not a regular file"));
    // The limit is inclusive: 101 bytes are refused at 100 and read at 101.
    folder.WriteFile("big", std::string(101, 'x'));
    EXPECT_FALSE(AtomicFile::Read(folder.File("big"), text, error, 100));
    EXPECT_THAT(error, HasSubstr("limit"));
    ASSERT_TRUE(AtomicFile::Read(folder.File("big"), text, error, 101)) << error;
    EXPECT_EQ(text.size(), 101u);
}

struct FailureCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Puts something at folder/"file"; the read is bounded to 100 bytes.
    void (*prepare)(const test_support::TempFolder& folder);
    // The kind that Read must report for what prepare has set up.
    AtomicFile::ReadFailure failure;
};

class AtomicFileFailureTest : public testing::TestWithParam<FailureCase> {};

// A FIFO would block an ordinary open until some writer came; this read never waits.
TEST_P(AtomicFileFailureTest, SaysWhatKindOfFailureItWas) {
    test_support::TempFolder folder;
    GetParam().prepare(folder);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Starts as None, which no case expects, so a match shows that Read set it.
    AtomicFile::ReadFailure failure = AtomicFile::ReadFailure::None;
    EXPECT_FALSE(AtomicFile::Read(folder.File("file"), bytes, failure, error, 100));
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_THAT(error, HasSubstr(folder.File("file")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AtomicFileFailureTest,
    testing::Values(FailureCase{"Missing", [](const test_support::TempFolder&) {},
                                AtomicFile::ReadFailure::Unreadable},
                    FailureCase{"DanglingLink",
                                [](const test_support::TempFolder& f) {
                                    // The link exists but its target does not, so opening it fails
                                    // as for a missing file and gives the same kind.
                                    std::filesystem::create_symlink(f.File("gone"), f.File("file"));
                                },
                                AtomicFile::ReadFailure::Unreadable},
                    FailureCase{"Fifo",
                                [](const test_support::TempFolder& f) {
                                    mkfifo(f.File("file").c_str(), 0644);
                                },
                                AtomicFile::ReadFailure::NotRegularFile},
                    FailureCase{"Folder",
                                [](const test_support::TempFolder& f) {
                                    std::filesystem::create_directory(f.File("file"));
                                },
                                AtomicFile::ReadFailure::NotRegularFile},
                    FailureCase{"TooLarge",
                                [](const test_support::TempFolder& f) {
                                    // One byte over the bound of 100 used by the test.
                                    f.WriteFile("file", std::string(101, 'x'));
                                },
                                AtomicFile::ReadFailure::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, EmptyFileRoundTrips) {
    ASSERT_TRUE(AtomicFile::Write(folder.File("empty"), std::string_view(), error)) << error;
    // Filled beforehand to show that reading an empty file clears the output instead of leaving it
    // alone.
    std::string text = "stale";
    ASSERT_TRUE(AtomicFile::Read(folder.File("empty"), text, error)) << error;
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace engine
