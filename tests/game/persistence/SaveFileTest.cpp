// What the save file holds and how it is replaced on disk.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/records/SaveCodec.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace roster_test {
namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using testing::ElementsAre;

class SaveFileTest : public testing::Test {
  protected:
    void SetUp() override { world.Boot(); }

    // Reads the file without going through the save system, so the tests judge the bytes on disk.
    // A failure is recorded and gives an empty Save instead of taking a value that is not there.
    Save ReadBack(const std::string& name = "save.dat") const {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(engine::AtomicFile::Read(folder.File(name), bytes, error)) << error;
        auto decoded = SaveCodec::Decode(bytes);
        EXPECT_TRUE(decoded.IsOk()) << decoded.Error();
        return decoded ? decoded.Take() : Save{};
    }

    test_support::TempFolder folder;
    // Must stay below folder: members are built in the order they are declared, and the world
    // needs the folder's path.
    RosterWorld world{folder.Path()};
};

TEST_F(SaveFileTest, LivesInTheAppDataFolderUnderTheConfiguredExtension) {
    EXPECT_EQ(world.managers.saveSystem->SavePath(), folder.File("save.dat"));
    world.managers.saveSystem->fileNameExtension = ".sav";
    ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    // The file name is "save" followed by the extension as it is set at the time of saving. No
    // save.dat is listed, so the boot in SetUp did not write one.
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.sav"));
}

TEST_F(SaveFileTest, CarriesAllFivePartsEvenBeforeMerchandiseAndSeasonSave) {
    // The season is set only as preference keys, and the save has to pick it up from there. The
    // count says how many numbered entries to read, here just the one ending in _0.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::MatchNo, 3);
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::MatchNationPoolCount, 1);
    engine::PlayerPrefs::SetString("MatchNationPool_0", "West Indies");
    engine::PlayerPrefs::SetInt("MatchTargetList_0", 141);
    ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    const Save save = ReadBack();
    // A list that is absent is different from one that is empty. The pointer must be set even
    // though no merchandise was saved, and the next line depends on it.
    ASSERT_TRUE(save.merchandiseList);
    EXPECT_TRUE(save.merchandiseList->empty());
    EXPECT_EQ(save.playerList->size(), world.data.players.size());
    EXPECT_EQ(save.teamList->size(), 8u);
    EXPECT_EQ(save.overseerList->size(), world.data.overseers.size());
    ASSERT_TRUE(save.matchProgression);
    EXPECT_EQ(save.matchProgression->MatchNo, 3);
    EXPECT_THAT(save.matchProgression->MatchNationPool, ElementsAre("West Indies"));
    EXPECT_THAT(save.matchProgression->MatchTargetList, ElementsAre(141));
}

TEST_F(SaveFileTest, TheRegistryGathersEverySaveableOnce) {
    // A saveable that is left out or counted twice would change this number.
    EXPECT_EQ(world.managers.saveSystem->registryCount, 3);
}

TEST_F(SaveFileTest, EachSaveReplacesTheFileWholeAndKeepsThePreviousAsBackup) {
    Overseer* rival = world.FindOverseer("RivalOverseer");
    // The first file is made longer on purpose: writing the shorter one over it in place would
    // leave old bytes at its end.
    rival->overseerIdentifier = "A very long identifier that makes the first file longer";
    ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    const std::string first = folder.ReadFile("save.dat");
    rival->overseerIdentifier = "RivalOverseer";
    ASSERT_TRUE(world.managers.saveSystem->SaveGame());
    const std::string second = folder.ReadFile("save.dat");
    EXPECT_EQ(folder.ReadFile("save.dat.bak"), first);
    EXPECT_LT(second.size(), first.size()) << "no stale tail of the longer file";
    Save expected = ReadBack();
    const std::vector<uint8_t> encoded = SaveCodec::Encode(expected);
    // Decoding the file and encoding it again must give the same bytes, so nothing extra follows
    // the save and the encoding is repeatable.
    EXPECT_EQ(second, std::string(encoded.begin(), encoded.end()));
    // The exact listing also shows that no temporary file is left behind by the two saves.
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.dat", "save.dat.bak"));
}

TEST_F(SaveFileTest, AWriteThatCannotHappenIsReportedAndTouchesNothing) {
    // The save's folder is a file, so no file can be made inside it.
    folder.WriteFile("save", "in the way");
    // The extension is simply appended, so the path becomes save/inner.dat, inside something that
    // is not a folder.
    world.managers.saveSystem->fileNameExtension = "/inner.dat";
    EXPECT_FALSE(world.managers.saveSystem->SaveGame());
    EXPECT_EQ(folder.ReadFile("save"), "in the way");
    // The failed attempt must leave neither a partial save nor a temporary file.
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save"));
}

}  // namespace
}  // namespace roster_test
