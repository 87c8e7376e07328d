// A data file that is not a regular file is refused at once with its name, never opened: a
// named pipe would block the open for ever.
#include "tests/support/TempFolder.h"

#include "game/framework/DataFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

using testing::HasSubstr;

// make creates the odd object at the given path, where nothing may exist yet; reason is the part
// of the message that tells the kinds apart.
struct NotRegularCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
};

class DataFileNotRegularTest : public testing::TestWithParam<NotRegularCase> {
  protected:
    test_support::TempFolder folder;
};

TEST_P(DataFileNotRegularTest, IsRefusedNamingTheFile) {
    const NotRegularCase& c = GetParam();
    std::string path = folder.File("players.json");
    c.make(path);
    // Stays in place when Open returns normally, so the expectations below fail with a readable
    // text.
    std::string failure = "no failure";
    try {
        // Opening a pipe for reading waits for a writer, and there is none here, so a lost check
        // would show as a hanging test.
        DataFile::Open(path);
    } catch (const DataFileError& e) {
        failure = e.what();
    }
    EXPECT_THAT(failure, HasSubstr(path + ": cannot be read"));
    EXPECT_THAT(failure, HasSubstr(c.reason));
}

// The symlink points at itself, so following it never reaches a file whose kind could be tested.
// That is why its reason differs in form from the other two.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DataFileNotRegularTest,
    testing::Values(
        NotRegularCase{"NamedPipe", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
                       "is a named pipe"},
        NotRegularCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                       "is a folder"},
        NotRegularCase{"SymlinkLoop",
                       [](const std::string& p) { std::filesystem::create_symlink(p, p); },
                       "cannot be reached"}),
    [](const testing::TestParamInfo<NotRegularCase>& info) { return info.param.name; });

}  // namespace
