// A damaged save never stops a start: it is set aside, the backup is loaded or the game starts
// as a first run, and the start after that is a normal one.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/AtomicFile.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace roster_test {
namespace {

using testing::ElementsAre;

constexpr const char* SAVE = "save.dat";
constexpr const char* BACKUP = "save.dat.bak";

enum class Damage { Empty, Truncated, Garbage, TailCut };

struct DamageCase {
    const char* name;
    Damage damage;
    bool withBackup;
};

class DamagedSaveBootTest : public testing::TestWithParam<DamageCase> {
  protected:
    // Two saves, so the first is the backup: 1111 and then 2222 units of money.
    void SaveTwice() {
        RosterWorld world(folder.Path());
        world.Boot();
        world.User()->money.AddToEconomy(uint32_t{1111});
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
        world.User()->money.AddToEconomy(uint32_t{1111});
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    }

    void Spoil(Damage damage) {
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
    const std::string damaged = folder.ReadFile(SAVE);

    {
        RosterWorld world(folder.Path());
        world.Boot();
        EXPECT_EQ(world.User()->money.InternalNumber(), c.withBackup ? 1111 : 0);
        EXPECT_EQ(world.User()->fanFollowers.InternalNumber(), 51000);
        EXPECT_EQ(folder.ReadFile(std::string(SAVE) + ".corrupt-1"), damaged)
            << "the damaged file is kept, byte for byte";
        EXPECT_FALSE(std::filesystem::exists(folder.File(SAVE)));
        world.User()->money.AddToEconomy(uint32_t{5});
        engine::Engine::SendApplicationQuit();
    }
    RosterWorld next(folder.Path());
    next.Boot();
    EXPECT_EQ(next.User()->money.InternalNumber(), c.withBackup ? 1116 : 5);
    EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(SAVE) + ".corrupt-2")))
        << "the next start finds nothing wrong";
}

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
    EXPECT_THAT(folder.Entries(),
                ElementsAre("PlayerPrefs.json", "save.dat.bak.corrupt-1", "save.dat.corrupt-1"));
}

TEST(DamagedSaveTest, AnEarlierSetAsideFileIsNeverOverwritten) {
    test_support::TempFolder folder;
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
        ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    }
    std::filesystem::remove(folder.File(SAVE));
    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_EQ(world.User()->money.InternalNumber(), 77);
}

}  // namespace
}  // namespace roster_test
