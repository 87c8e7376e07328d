// Saves asked for by lasting changes: one write per frame, none before the club is loaded, and
// a failed write reported until a later save succeeds.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/AtomicFile.h"
#include "game/persistence/records/SaveCodec.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

namespace roster_test {
namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveRequestTest : public testing::Test {
  protected:
    // The folder starts empty, so this boot is a first run and the user begins with no money. The
    // sums the tests expect are therefore just what they add.
    void SetUp() override { world.Boot(); }

    SaveSystem& Saves() { return *world.managers.saveSystem; }
    void AddMoney(uint32_t amount) { world.User()->money.AddToEconomy(amount); }
    static void EndFrame() { engine::Engine::Frame(1.0 / 60); }

    // Reads the balance back from the file and not from memory, so it proves what was written. It
    // gives -1 when the save cannot be decoded or holds no entry for the user, a value no test
    // expects.
    long long SavedMoney() const {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(engine::AtomicFile::Read(folder.File("save.dat"), bytes, error)) << error;
        auto decoded = SaveCodec::Decode(bytes);
        EXPECT_TRUE(decoded.IsOk()) << decoded.Error();
        // The failed expectation above does not end the function, so this guard keeps it from
        // taking a result that is not there.
        if (!decoded)
            return -1;
        const Save save = decoded.Take();
        for (const auto& entry : *save.overseerList) {
            if (entry.overseerIdentifier == world.User()->overseerIdentifier)
                return static_cast<long long>(entry.overseerMoneyShortNumber);
        }
        return -1;
    }

    // A file named like the save's folder, so nothing can be written inside it.
    void BlockTheSaveFolder() {
        // With the extension changed, the save's path becomes save/inner.dat. Since `save` is a
        // plain file here and not a folder, nothing can be created below it.
        folder.WriteFile("save", "in the way");
        Saves().fileNameExtension = "/inner.dat";
    }

    // Declared before the world, which is built from its path, and so destroyed after it.
    test_support::TempFolder folder;
    RosterWorld world{folder.Path()};
};

TEST_F(SaveRequestTest, ABurstOfChangesIsWrittenOnceAtTheEndOfTheFrame) {
    // Three requests fall within one frame. The single write must hold the state at the end of the
    // frame, 10 + 20 + 30 = 60, not the state at the first request.
    for (uint32_t money : {10u, 20u, 30u}) {
        AddMoney(money);
        Saves().RequestSave();
    }
    EXPECT_TRUE(Saves().IsSavePending());
    EXPECT_FALSE(std::filesystem::exists(folder.File("save.dat"))) << "not before the frame ends";
    EndFrame();
    EXPECT_FALSE(Saves().IsSavePending());
    EXPECT_EQ(SavedMoney(), 60);
    // A second write would have kept the first as the backup.
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.dat"));
    // No request is pending in this frame, so it must not write. A write would show up as a backup
    // beside the save.
    EndFrame();
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.dat"));
}

TEST_F(SaveRequestTest, ASavePointBeforeTheFrameEndsTakesThePendingRequestWithIt) {
    AddMoney(5);
    Saves().RequestSave();
    // This save already holds the change asked for, so the end of the frame must not write again.
    // The folder listing below would show the backup such a write leaves.
    ASSERT_TRUE(Saves().SaveGame());
    EndFrame();
    EXPECT_EQ(SavedMoney(), 5);
    EXPECT_THAT(folder.Entries(), ElementsAre("PlayerPrefs.json", "save.dat"));
}

TEST_F(SaveRequestTest, AFailedWriteIsReportedAndTheNextSavePointTriesAgain) {
    std::vector<std::string> heard;
    Saves().saveFailed.Add(this, [&heard](const std::string& why) { heard.push_back(why); });
    BlockTheSaveFolder();
    AddMoney(7);
    Saves().RequestSave();
    EndFrame();
    EXPECT_THAT(Saves().UnsavedReason(), HasSubstr("could not be saved"));
    EXPECT_THAT(Saves().UnsavedReason(), HasSubstr(folder.File("save/inner.dat")));
    // The listener hears exactly one message, the same text that UnsavedReason keeps.
    EXPECT_THAT(heard, ElementsAre(Saves().UnsavedReason()));
    EXPECT_EQ(folder.ReadFile("save"), "in the way");

    std::filesystem::remove(folder.File("save"));
    // Puts a real folder where the blocking file was, so the same path can now be written.
    std::filesystem::create_directory(folder.File("save"));
    Saves().RequestSave();
    EndFrame();
    EXPECT_EQ(Saves().UnsavedReason(), "");
    EXPECT_TRUE(std::filesystem::exists(folder.File("save/inner.dat")));
    // Still the one message from the failure: a save that succeeds clears the reason without
    // calling the listeners.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SaveRequestTest, AFailedWriteOfThePreferencesIsAFailedSave) {
    engine::PlayerPrefs::SetInt("TutorialNum", 3);
    std::filesystem::remove(folder.File("PlayerPrefs.json"));
    // A folder standing under the name of the preferences file makes writing that file fail, while
    // the save's own path stays free.
    std::filesystem::create_directory(folder.File("PlayerPrefs.json"));
    EXPECT_FALSE(Saves().SaveGame());
    EXPECT_THAT(Saves().UnsavedReason(), HasSubstr("PlayerPrefs.json"));
    // The save file is missing although nothing blocked it: when the preferences cannot be
    // written, the club is not written either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("save.dat")));
}

// A save system that has not loaded the club yet, as during the first frames of a start.
class UnloadedSaveTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        std::string error;
        ASSERT_TRUE(engine::AppDataFolder::Initialise(folder.Path(), error)) << error;
        engine::PlayerPrefs::Open(folder.Path());
        // The text is no valid save and only has to be recognisable: any write to the file would
        // replace it.
        folder.WriteFile("save.dat", "the club of last time");
        // The scene holds nothing but the save system, so no other component loads a club.
        // Building the scene fills `saves`, which is why the scene is loaded before the test body
        // runs.
        engine::Engine::Scenes().SetBuildList({{"Boot", [this](engine::Scene&) {
                                                    auto* root = engine::GameObject::Create("Boot");
                                                    saves = root->AddComponent<SaveSystem>();
                                                }}});
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Boot"));
    }
    void TearDown() override { engine::Engine::Reset(); }

    test_support::TempFolder folder;
    SaveSystem* saves = nullptr;
};

TEST_P(UnloadedSaveTest, WritesNothing) {
    // Turned into a string so that the comparisons below look at the text and not at pointer
    // addresses.
    const std::string action = GetParam();
    if (action == "SaveGame") {
        EXPECT_TRUE(saves->SaveGame()) << "nothing to save is no failure";
    } else if (action == "RequestSave") {
        saves->RequestSave();
        engine::Engine::Frame(1.0 / 60);
    } else {
        saves->SaveAndQuit();
    }
    EXPECT_FALSE(saves->IsClubLoaded());
    EXPECT_EQ(saves->UnsavedReason(), "");
    EXPECT_EQ(folder.ReadFile("save.dat"), "the club of last time");
    // The save is the only entry, so neither a backup nor a preferences file was written, although
    // the preferences had been opened.
    EXPECT_THAT(folder.Entries(), ElementsAre("save.dat"));
}

INSTANTIATE_TEST_SUITE_P(SavePoints, UnloadedSaveTest,
                         testing::Values("SaveGame", "RequestSave", "SaveAndQuit"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace roster_test
