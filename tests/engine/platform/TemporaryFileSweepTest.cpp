// Stale temporary files of our atomic writes and staged files of unrecorded commits are
// cleared; nothing else is touched.
#include "tests/support/TempFolder.h"

#include "engine/platform/TemporaryFileSweep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

using testing::ElementsAre;

// Tests the sweep in two steps: first which names count as temporary, then what a run over a real
// folder removes. A matching name is necessary but not enough, since the run also passes over
// folders, links and anything in a subfolder.
struct NameCase {
    const char* name;
    bool ours;
};

TEST(TemporaryFileSweepTest, KnowsOurNamingAndNothingElse) {
    // A name of ours has something before its ending, and the ending is .next or .tmp- with
    // exactly six letters or digits. Ab12C is too short, Ab12Cde too long, and capitals in TMP do
    // not match.
    const NameCase cases[] = {
        {"save.dat.tmp-Ab12Cd", true},
        {"save.dat.bak.tmp-zz9ZZ9", true},
        {"PlayerPrefs.json.tmp-000000", true},
        {".tmp-Ab12Cd", false},
        {"save.dat.tmp-Ab12C", false},
        {"save.dat.tmp-Ab12Cde", false},
        {"save.dat.tmp-Ab12C_", false},
        {"save.dat.tmp-ab12cd.txt", false},
        {"save.dat.TMP-Ab12Cd", false},
        {"save.dat", false},
        {"save.dat.next", true},
        {"PlayerPrefs.json.next", true},
        {".next", false},
        {"save.dat.next.txt", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(TemporaryFileSweep::IsTemporaryName(c.name), c.ours) << c.name;
    }
}

TEST(TemporaryFileSweepTest, RemovesOnlyOurRegularFilesInTheFolderItself) {
    test_support::TempFolder folder;
    folder.WriteFile("save.dat", "club");
    folder.WriteFile("save.dat.tmp-Ab12Cd", "torn");
    folder.WriteFile("save.dat.bak.tmp-Xy34Zw", "torn");
    folder.WriteFile("save.dat.next", "staged, never recorded");
    folder.WriteFile("notes.txt", "mine");
    // This folder and the link below have matching names, so it is their kind that must save them.
    std::filesystem::create_directory(folder.File("keep.tmp-Ab12Cd"));
    std::filesystem::create_symlink(folder.File("notes.txt"), folder.File("link.tmp-Ab12Cd"));
    std::filesystem::create_directory(folder.File("below"));
    folder.WriteFile("below/save.dat.tmp-Ab12Cd", "not ours to judge");

    // The three are the two .tmp- files and the .next file.
    EXPECT_EQ(TemporaryFileSweep::Run(folder.Path()), 3);
    EXPECT_THAT(folder.Entries(), ElementsAre("below", "keep.tmp-Ab12Cd", "link.tmp-Ab12Cd",
                                              "notes.txt", "save.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("below/save.dat.tmp-Ab12Cd")));
    // A folder that does not exist counts as nothing to clear, not as an error.
    EXPECT_EQ(TemporaryFileSweep::Run(folder.File("missing")), 0);
}

}  // namespace
}  // namespace engine
