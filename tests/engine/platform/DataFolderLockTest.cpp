// One holder of a data folder at a time; the lock goes with its holder.
#include "tests/support/TempFolder.h"

#include "engine/platform/DataFolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using Result = DataFolderLock::Result;
using testing::HasSubstr;

// Takes the lock on temporary folders and checks the results Acquire can give: taken, held
// elsewhere, unavailable or failed. The lock belongs to the object that took it, so a second
// object in the same process is refused until the first calls Release. The reason for a refusal
// comes back through the error string, which names the folder or the cause.
TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test_support::TempFolder folder;
    std::string error;
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder.Path(), error), Result::Taken) << error;
    {
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder.Path(), error), Result::HeldElsewhere);
        EXPECT_THAT(error, HasSubstr(folder.Path()));
        EXPECT_FALSE(second.Held());
    }
    first.Release();
    DataFolderLock third;
    EXPECT_EQ(third.Acquire(folder.Path(), error), Result::Taken) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File(DataFolderLock::FILE_NAME)));
}

TEST(DataFolderLockTest, ALockFileThatIsNoRegularFileIsAFailureNotAWait) {
    test_support::TempFolder folder;
    // Opening a named pipe can block until something opens its other end, so the lock has to
    // notice the file's type and not simply wait on it.
    ASSERT_EQ(mkfifo(folder.File(DataFolderLock::FILE_NAME).c_str(), 0600), 0);
    std::string error;
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(folder.Path(), error), Result::Failed);
    EXPECT_THAT(error, HasSubstr("not a regular file"));
    // The same object can try again after a failure. Here the folder itself does not exist, so no
    // lock file can be made in it.
    EXPECT_EQ(lock.Acquire(folder.File("missing"), error), Result::Failed);
    EXPECT_THAT(error, HasSubstr("cannot open the lock file"));
}

// A read-only folder can still be played from (its saves fail and say so); one that cannot be
// read at all cannot.
TEST(DataFolderLockTest, AReadOnlyFolderIsUnlockableButUsableAnUnreadableOneIsNot) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    test_support::TempFolder folder;
    std::string error;
    DataFolderLock lock;
    // Without write permission the lock file cannot be created, but the folder can still be listed
    // and read. That is reported as Unavailable, apart from Failed.
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(lock.Acquire(folder.Path(), error), Result::Unavailable);
    EXPECT_THAT(error, HasSubstr("Permission denied"));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::none);
    EXPECT_EQ(lock.Acquire(folder.Path(), error), Result::Failed);
    // Gives the owner full access again; without it the folder's contents could not be reached or
    // removed.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace engine
