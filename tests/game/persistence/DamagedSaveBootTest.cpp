// A damaged save never stops a start: it is set aside, the backup is loaded or the game starts
// as a first run, and the start after that is a normal one.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/AtomicFile.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace roster_test {
namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using testing::ElementsAre;

constexpr const char* SAVE = "save.dat";
constexpr const char* BACKUP = "save.dat.bak";

enum class Damage { Empty, Truncated, Garbage, TailCut };

// The name becomes the test's suffix, and withBackup says whether the previous save is left beside
// the damaged one.
struct DamageCase {
    const char* name;
    Damage damage;
    bool withBackup;
};

class DamagedSaveBootTest : public testing::TestWithParam<DamageCase> {
  protected:
    // Two saves, so the first is the backup: 1111 and then 2222 units of money.
    void SaveTwice() {
        // This world ends with the function, so the test's own worlds start from what is on disk
        // and share no live state with it.
        RosterWorld world(folder.Path());
        world.Boot();
        world.User()->money.AddToEconomy(uint32_t{1111});
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
        world.User()->money.AddToEconomy(uint32_t{1111});
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    }

    void Spoil(Damage damage) {
        // The good bytes are read before anything is written, because two of the cases are cut
        // from them. A save must exist by now: with an empty one, size() - 1 would wrap round.
        const std::string good = folder.ReadFile(SAVE);
        switch (damage) {
            case Damage::Empty:
                folder.WriteFile(SAVE, "");
                break;
            case Damage::Truncated:
                folder.WriteFile(SAVE, good.substr(0, good.size() / 2));
                break;
            case Damage::Garbage:
                folder.WriteFile(SAVE, "not a save at all");
                break;
            // Everything but the message end.
            case Damage::TailCut:
                // One missing byte is the hardest case to notice, since all the data before it is
                // still intact.
                folder.WriteFile(SAVE, good.substr(0, good.size() - 1));
                break;
        }
    }

    test_support::TempFolder folder;
};

TEST_P(DamagedSaveBootTest, IsSetAsideAndTheBackupOrAFirstRunTakesOver) {
    const DamageCase& c = GetParam();
    SaveTwice();
    if (!c.withBackup)
        std::filesystem::remove(folder.File(BACKUP));
    Spoil(c.damage);
    // Taken before the boot, because the boot moves the file away.
    const std::string damaged = folder.ReadFile(SAVE);

    {
        RosterWorld world(folder.Path());
        world.Boot();
        // The backup holds the first save, so 1111 comes back and the second 1111 is lost with the
        // damaged file. Without a backup the money starts at 0.
        EXPECT_EQ(world.User()->money.InternalNumber(), c.withBackup ? 1111 : 0);
        // The same number is right in both cases: it is what a first run gives, and SaveTwice
        // changed only the money.
        EXPECT_EQ(world.User()->fanFollowers.InternalNumber(), 51000);
        EXPECT_EQ(folder.ReadFile(std::string(SAVE) + ".corrupt-1"), damaged)
            << "the damaged file is kept, byte for byte";
        // Recovery alone writes no new save. The name stays free until the game next saves, which
        // here is at quitting.
        EXPECT_FALSE(std::filesystem::exists(folder.File(SAVE)));
        world.User()->money.AddToEconomy(uint32_t{5});
        // Quitting saves the club with the 5 just added, so the next start must read 1111 + 5 =
        // 1116, or 5 after a first run.
        engine::Engine::SendApplicationQuit();
    }
    RosterWorld next(folder.Path());
    next.Boot();
    EXPECT_EQ(next.User()->money.InternalNumber(), c.withBackup ? 1116 : 5);
    // A second numbered file would mean that the save written after the recovery was itself
    // refused.
    EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(SAVE) + ".corrupt-2")))
        << "the next start finds nothing wrong";
}

// The last argument names each test after its case. GoogleTest allows only letters, digits and
// underscores there, so the names hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveBootTest,
                         testing::Values(DamageCase{"EmptyWithBackup", Damage::Empty, true},
                                         DamageCase{"EmptyAlone", Damage::Empty, false},
                                         DamageCase{"TruncatedWithBackup", Damage::Truncated, true},
                                         DamageCase{"TruncatedAlone", Damage::Truncated, false},
                                         DamageCase{"GarbageWithBackup", Damage::Garbage, true},
                                         DamageCase{"GarbageAlone", Damage::Garbage, false},
                                         DamageCase{"TailCutWithBackup", Damage::TailCut, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedSaveTest, ABadBackupToAIsSetAsideAndTheGameStartsAsAFirstRun) {
    test_support::TempFolder folder;
    folder.WriteFile(SAVE, "bad");
    folder.WriteFile(BACKUP, "");
    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_EQ(world.User()->fanFollowers.InternalNumber(), 51000);
    // The full listing shows that both files were kept under names of their own and that neither
    // original name is still taken. ElementsAre also checks the order.
    EXPECT_THAT(folder.Entries(),
                ElementsAre("PlayerPrefs.json", "save.dat.bak.corrupt-1", "save.dat.corrupt-1"));
}

TEST(DamagedSaveTest, AnEarlierSetAsideFileIsNeverOverwritten) {
    test_support::TempFolder folder;
    // The number 1 is already taken by an older file, so the new one has to move on to 2, and both
    // contents must survive.
    folder.WriteFile("save.dat.corrupt-1", "older");
    folder.WriteFile(SAVE, "newer");
    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_EQ(folder.ReadFile("save.dat.corrupt-1"), "older");
    EXPECT_EQ(folder.ReadFile("save.dat.corrupt-2"), "newer");
}

TEST(DamagedSaveTest, AMissingSaveWithABackupLoadsTheBackup) {
    test_support::TempFolder folder;
    {
        RosterWorld world(folder.Path());
        world.Boot();
        world.User()->money.AddToEconomy(uint32_t{77});
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
        // Saving twice with nothing changed puts the same 77 in both the save and the backup, so
        // the save can be removed without losing the amount.
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    }
    std::filesystem::remove(folder.File(SAVE));
    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_EQ(world.User()->money.InternalNumber(), 77);
}

enum class Kind { Fifo, Directory };

struct NotAFileCase {
    const char* name;
    Kind kind;
};

class NotAFileSaveTest : public testing::TestWithParam<NotAFileCase> {};

// Opening a FIFO for reading would wait for a writer for ever.
TEST_P(NotAFileSaveTest, IsSetAsideWithoutWaitingAndTheGameStartsAsAFirstRun) {
    test_support::TempFolder folder;
    if (GetParam().kind == Kind::Fifo) {
        // The FIFO is readable to its owner, so a plain open would block rather than fail, and the
        // test would hang instead of reporting an error.
        ASSERT_EQ(mkfifo(folder.File(SAVE).c_str(), 0644), 0);
    } else {
        std::filesystem::create_directory(folder.File(SAVE));
    }
    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_TRUE(world.managers.saveSystem->IsClubLoaded());
    EXPECT_EQ(world.User()->fanFollowers.InternalNumber(), 51000);
    // The odd entry is renamed as it is, under the same numbering as a damaged file.
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.dat.corrupt-1"));
    // With the name free again, an ordinary save must work and leave a regular file there.
    ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File(SAVE)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileSaveTest,
                         testing::Values(NotAFileCase{"Fifo", Kind::Fifo},
                                         NotAFileCase{"Directory", Kind::Directory}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways in which the name is present but its content cannot be reached. Unlike the damaged cases,
// nothing is known to be wrong with the club itself.
enum class Block { DanglingLink, LinkLoop, NoPermission };

struct UnreadableCase {
    const char* name;
    Block block;
};

class UnreadableSaveTest : public testing::TestWithParam<UnreadableCase> {};

// The club may be fine and only out of reach: nothing replaces it, sets it aside or falls
// back to the older backup, and the game stops saying why.
TEST_P(UnreadableSaveTest, IsLeftWhereItIsAndTheRunStopsWithoutSaving) {
    // Root ignores permission bits, so the file would simply load and the case would prove
    // nothing.
    if (GetParam().block == Block::NoPermission && geteuid() == 0)
        GTEST_SKIP() << "every file is readable to root";
    test_support::TempFolder folder;
    {
        RosterWorld world(folder.Path());
        world.Boot();
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
        // The second save creates a backup, so there is something the game could wrongly fall back
        // to.
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    }
    const std::string backup = folder.ReadFile(BACKUP);
    switch (GetParam().block) {
        case Block::DanglingLink:
            std::filesystem::remove(folder.File(SAVE));
            // Opening a link whose target is gone reports no such file, just like a save that is
            // really missing. The two must be told apart, because a missing save does load the
            // backup.
            std::filesystem::create_symlink(folder.File("gone.dat"), folder.File(SAVE));
            break;
        case Block::LinkLoop:
            std::filesystem::remove(folder.File(SAVE));
            // The link points at itself, so following it ends in an error and not in a file.
            std::filesystem::create_symlink(folder.File(SAVE), folder.File(SAVE));
            break;
        case Block::NoPermission:
            // Only the file is closed off. The folder still allows renaming, so leaving the save
            // in place has to be the game's own choice.
            std::filesystem::permissions(folder.File(SAVE), std::filesystem::perms::none);
            break;
    }
    // Listed after the block is in place and before the boot, so the comparison at the end covers
    // the boot, the save and the quit together.
    const auto before = folder.Entries();

    RosterWorld world(folder.Path());
    world.Boot();
    SaveSystem& saves = *world.managers.saveSystem;
    EXPECT_FALSE(saves.IsClubLoaded());
    EXPECT_THAT(saves.UnsavedReason(), testing::HasSubstr(folder.File(SAVE)));
    EXPECT_TRUE(engine::Engine::QuitRequested());
    // With no club loaded there is nothing to write, and that counts as success and not as a
    // failed save.
    EXPECT_TRUE(saves.SaveGame()) << "nothing to save";
    // Quitting normally saves. Here it must write nothing, or an empty club would take the place
    // of the unreachable one.
    engine::Engine::SendApplicationQuit();
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(folder.ReadFile(BACKUP), backup);
}

INSTANTIATE_TEST_SUITE_P(Blocks, UnreadableSaveTest,
                         testing::Values(UnreadableCase{"DanglingLink", Block::DanglingLink},
                                         UnreadableCase{"LinkLoop", Block::LinkLoop},
                                         UnreadableCase{"NoPermission", Block::NoPermission}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
