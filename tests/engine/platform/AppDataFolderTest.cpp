// Choosing and creating the app data folder.
#include "tests/support/TempFolder.h"

#include "engine/platform/AppDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

using testing::HasSubstr;

TEST(AppDataFolder, OverrideIsCreatedAndUsed) {
    test_support::TempFolder folder;
    std::string error;
    // None of the three nested folders exists yet. The trailing slash is expected to be gone from
    // Path.
    std::string wanted = folder.File("a/b/data/");
    ASSERT_TRUE(AppDataFolder::Initialise(wanted, error)) << error;
    EXPECT_EQ(AppDataFolder::Path(), folder.File("a/b/data"));
    EXPECT_TRUE(std::filesystem::is_directory(AppDataFolder::Path()));
    EXPECT_EQ(AppDataFolder::PathOf("save.bin"), folder.File("a/b/data/save.bin"));
}

TEST(AppDataFolder, RelativeOverrideBecomesAbsolute) {
    test_support::TempFolder folder;
    // The working folder belongs to the whole process, so it is put back before an assertion can
    // leave the test early.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    std::string error;
    bool ok = AppDataFolder::Initialise("rel/../data", error);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(ok) << error;
    // "rel" is never created, so the dots must be resolved in the text of the path. The scratch
    // folder is made canonical because the working folder may be reported with its links resolved.
    EXPECT_EQ(AppDataFolder::Path(), (std::filesystem::canonical(folder.Path()) / "data").string());
}

TEST(AppDataFolder, AFileInTheWayIsRefusedAndThePathKept) {
    test_support::TempFolder folder;
    std::string error;
    // Sets a valid path first; the two refusals below, a file as the folder itself and a file as
    // its parent, must leave it in place.
    ASSERT_TRUE(AppDataFolder::Initialise(folder.File("good"), error)) << error;
    folder.WriteFile("blocker", "x");
    EXPECT_FALSE(AppDataFolder::Initialise(folder.File("blocker"), error));
    EXPECT_THAT(error, HasSubstr("blocker"));
    EXPECT_FALSE(AppDataFolder::Initialise(folder.File("blocker/inner"), error));
    EXPECT_EQ(AppDataFolder::Path(), folder.File("good"));
}

// SDL puts the per-user folder under XDG_DATA_HOME; pointing that at a scratch folder keeps the
// test away from the real home folder.
TEST(AppDataFolder, DefaultIsPerUserAndNamedByTheProgram) {
    test_support::TempFolder folder;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards the pointer only
    // tells an unset variable from an empty one.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    AppDataFolder::SetName("Brevane", "CreaseAndCoin");
    std::string path = AppDataFolder::DefaultPath();
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Unlike Path, the default path ends in a slash, and asking for it already creates the folder.
    EXPECT_EQ(path, folder.File("Brevane/CreaseAndCoin/"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        const char* previous = std::getenv(name);
        had = previous != nullptr;
        saved = previous ? previous : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (had) {
            setenv(name, saved.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name;
    bool had = false;
    std::string saved;
};

// An empty XDG_DATA_HOME counts as unset: the folder goes under the home folder, not the root.
TEST(AppDataFolder, AnEmptyXdgDataHomeCountsAsUnset) {
    test_support::TempFolder folder;
    ScopedVariable home("HOME", folder.Path());
    ScopedVariable data("XDG_DATA_HOME", "");
    AppDataFolder::SetName("Brevane", "CreaseAndCoin");
    EXPECT_EQ(AppDataFolder::DefaultPath(), folder.File(".local/share/Brevane/CreaseAndCoin/"));
}

// A per-user folder the system cannot make is refused with the system's own reason, which names
// what is in the way.
TEST(AppDataFolder, AnUnusablePerUserFolderGivesTheSystemsReason) {
    test_support::TempFolder folder;
    folder.WriteFile("not-a-folder", "x");
    ScopedVariable data("XDG_DATA_HOME", folder.File("not-a-folder"));
    AppDataFolder::SetName("Brevane", "CreaseAndCoin");
    std::string error;
    EXPECT_FALSE(AppDataFolder::Initialise("", error));
    EXPECT_THAT(error, HasSubstr(folder.File("not-a-folder")));
    EXPECT_THAT(error, HasSubstr("--data-dir"));
}

}  // namespace
}  // namespace engine
