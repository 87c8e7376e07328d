// A file set aside takes the first free numbered name beside it and nothing is written over.
#include "tests/support/TempFolder.h"

#include "engine/platform/SetAsideName.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {
namespace {

using testing::ElementsAre;

// Moves a file to the first unused numbered name and checks that what was there before is left
// alone. The two outputs of a move are the new path on success and the reason on failure.
TEST(SetAsideNameTest, TakesTheFirstNumberNoFileOrLinkHas) {
    test_support::TempFolder folder;
    folder.WriteFile("save.dat", "torn");
    folder.WriteFile("save.dat.corrupt-1", "torn before");
    // The link's target does not exist, so a check that follows links would call this name free.
    // The link itself must count as taken.
    std::filesystem::create_symlink(folder.File("gone"), folder.File("save.dat.corrupt-2"));
    std::string aside;
    std::string error;
    ASSERT_TRUE(SetAsideName::MoveAside(folder.File("save.dat"), ".corrupt-", aside, error))
        << error;
    EXPECT_EQ(aside, folder.File("save.dat.corrupt-3"));
    EXPECT_EQ(folder.ReadFile("save.dat.corrupt-3"), "torn");
    EXPECT_EQ(folder.ReadFile("save.dat.corrupt-1"), "torn before");
    EXPECT_THAT(folder.Entries(),
                ElementsAre("save.dat.corrupt-1", "save.dat.corrupt-2", "save.dat.corrupt-3"));
    // Asking for a name moves nothing and works though save.dat is gone by now; 1 to 3 are taken,
    // so it gives 4.
    EXPECT_EQ(SetAsideName::FreeFor(folder.File("save.dat"), ".corrupt-"),
              folder.File("save.dat.corrupt-4"));
}

TEST(SetAsideNameTest, AFileThatCannotBeMovedSaysWhy) {
    test_support::TempFolder folder;
    std::string aside;
    std::string error;
    EXPECT_FALSE(SetAsideName::MoveAside(folder.File("missing"), ".corrupt-", aside, error));
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(folder.Entries(), ElementsAre());
}

}  // namespace
}  // namespace engine
