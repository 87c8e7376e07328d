// What is at a path, told without opening it.
#include "tests/support/TempFolder.h"

#include "engine/platform/RegularFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = RegularFile::Kind;

// Checks what the inspector says about a path for many kinds of thing. Each row makes something
// called "it" in a temporary folder of its own, then the kind and the reason from Inspect are
// compared with the row. Check has to agree by returning true for a regular file alone. Links are
// followed, so what counts is the thing at the end of the link.
struct KindCase {
    const char* what;
    std::function<void(const test_support::TempFolder&)> make;
    Kind kind;
    const char* reason;
};

TEST(RegularFileTest, TellsEachKindOfThingAtAPath) {
    const KindCase cases[] = {
        {"nothing", [](const test_support::TempFolder&) {}, Kind::Missing, ""},
        {"a file", [](const test_support::TempFolder& f) { f.WriteFile("it", "x"); }, Kind::Regular,
         ""},
        {"a link to a file",
         [](const test_support::TempFolder& f) {
             f.WriteFile("target", "x");
             fs::create_symlink(f.File("target"), f.File("it"));
         },
         Kind::Regular, ""},
        {"a dangling link",
         [](const test_support::TempFolder& f) {
             // The target is not created, so following the link finds nothing and the answer is
             // Missing.
             fs::create_symlink(f.File("gone"), f.File("it"));
         },
         Kind::Missing, ""},
        {"a named pipe",
         [](const test_support::TempFolder& f) { mkfifo(f.File("it").c_str(), 0600); }, Kind::Other,
         "is a named pipe"},
        {"a folder", [](const test_support::TempFolder& f) { fs::create_directory(f.File("it")); },
         Kind::Other, "is a folder"},
        {"a device",
         [](const test_support::TempFolder& f) { fs::create_symlink("/dev/null", f.File("it")); },
         Kind::Other, "is a device"},
        {"a symlink loop",
         [](const test_support::TempFolder& f) { fs::create_symlink(f.File("it"), f.File("it")); },
         Kind::Unreachable, "cannot be reached"},
    };
    for (const KindCase& c : cases) {
        test_support::TempFolder folder;
        c.make(folder);
        std::string error;
        EXPECT_EQ(RegularFile::Inspect(folder.File("it"), error), c.kind) << c.what;
        // An empty reason is contained in any string, so for those rows this line tests nothing
        // about the text.
        EXPECT_THAT(error, testing::HasSubstr(c.reason)) << c.what;
        EXPECT_EQ(RegularFile::Check(folder.File("it"), error), c.kind == Kind::Regular) << c.what;
    }
    std::string error;
    // A name of 300 characters is over the usual limit of 255, so the lookup fails before it can
    // tell whether the file exists. That makes it Unreachable and not Missing.
    EXPECT_EQ(RegularFile::Inspect(std::string(300, 'x') + "/it", error), Kind::Unreachable);
    EXPECT_THAT(error, testing::HasSubstr("File name too long"));
}

}  // namespace
}  // namespace engine
