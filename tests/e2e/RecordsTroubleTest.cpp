// A records file that does not read is kept aside, and the menu says so once in its message
// box; the next start has nothing to say.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/scenes/MenuScene.h"
#include "game/season/RecordsFile.h"
#include "game/season/RecordsTroubleNotice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using e2e::GameSession;

constexpr const char* MESSAGE = "DialogBox/DialogMessage";
constexpr const char* CLOSE = "DialogBox/Buttons/CloseButton";

// False while no scene is active, so it can be polled from the first frame of a session.
bool InTheMenu() {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == "Menu";
}

// Each test begins with a club that has played through its first run, left on disk by a session
// that has already ended. The tests then damage or prepare that folder and start the game on it
// again.
class RecordsTroubleTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = GameSession::FreshFolder("records-trouble");
        // Local to SetUp, so this session is over before a test opens the same folder.
        GameSession first(folder);
        ASSERT_TRUE(first.started);
        FirstRunAutoplay play(*first.driver, [](const std::string&) {});
        ASSERT_TRUE(play.Play()) << play.Failure();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        engine::PlayerPrefs::Save();
        // Asked for while the first session is still running and kept as a string, since the tests
        // need the path between sessions.
        records = RecordsFile::InDataFolder().Path();
    }

    // Starts the game on the club and waits in the menu until its curtain is open.
    std::unique_ptr<GameSession> Start() {
        auto game = std::make_unique<GameSession>(folder);
        // An EXPECT, because gtest's ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(game->driver->RunUntil([] { return InTheMenu(); }, 30));
        game->driver->RunSeconds(2);
        return game;
    }

    // The box is shared with other messages, so its being visible is not enough; the opening words
    // tell this message from, say, a welcome back.
    static bool Told(GameSession& game) {
        return game.driver->IsVisible(MenuSceneNames::DIALOG_BOX) &&
               game.driver->ReadText(MESSAGE).starts_with("Your match records could not be read");
    }

    std::string folder;
    std::string records;
};

TEST_F(RecordsTroubleTest, ACorruptFileIsToldOnceInTheMenuAndNeverAgain) {
    {
        // Replaces the whole file, and the inner scope closes the stream so the bytes are on disk
        // before the game starts.
        std::ofstream out(records, std::ios::binary | std::ios::trunc);
        out << "this is no records file\n";
    }
    {
        // The block ends this session before the second start below, which must find only what was
        // left on disk.
        auto game = Start();
        ASSERT_TRUE(Told(*game)) << game->driver->ReadText(MESSAGE);
        EXPECT_EQ(game->driver->ReadText(MESSAGE),
                  "Your match records could not be read. They were kept aside as "
                  "records.txt.corrupt-1, and new records start now.");
        EXPECT_TRUE(std::filesystem::exists(records + ".corrupt-1"));
        ASSERT_TRUE(game->driver->Click(CLOSE));
        // Leaves time for a second box: a message queued twice would come up here after the first
        // is closed.
        game->driver->RunSeconds(2);
        EXPECT_FALSE(game->driver->IsVisible(MenuSceneNames::DIALOG_BOX)) << "told twice";
    }
    auto again = Start();
    again->driver->RunSeconds(2);
    EXPECT_FALSE(Told(*again)) << "told again on the next start";
    EXPECT_TRUE(std::filesystem::exists(records + ".corrupt-1")) << "the file kept aside is gone";
}

// A quit before the box was free (the welcome back still showing) tells it on the next start.
TEST_F(RecordsTroubleTest, WhatWasNotYetToldIsToldOnTheNextStart) {
    {
        auto game = Start();
        // Puts a waiting message in place by hand, as if a start had not managed to show it. Save
        // writes it out before the session quits.
        engine::PlayerPrefs::SetString(RecordsTroubleNotice::PENDING_KEY, "Kept aside.");
        engine::PlayerPrefs::Save();
        game->Quit();
    }
    auto again = Start();
    EXPECT_EQ(again->driver->ReadText(MESSAGE), "Kept aside.");
    ASSERT_TRUE(again->driver->Click(CLOSE));
    again->driver->RunSeconds(1);
    // Once the message is read and closed, its key must be gone, or the following start would tell
    // it again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RecordsTroubleNotice::PENDING_KEY));
}

// One outcome of loading the records and the message it should give; a null `told` means that
// nothing is said.
struct Read {
    const char* name;
    std::string setAside;
    bool fromBackup;
    const char* told;
};

class RecordsTroubleMessageTest : public testing::TestWithParam<Read> {};

TEST_P(RecordsTroubleMessageTest, SaysWhatWasKeptAsideAndWhatIsReadNow) {
    RecordsFile::Loaded loaded;
    loaded.setAside = GetParam().setAside;
    loaded.fromBackup = GetParam().fromBackup;
    const std::optional<std::string> message = RecordsTroubleNotice::Message(loaded);
    // The null case leaves here, before `told` is compared as text. The streamed *message is
    // evaluated only when the check fails, which is when there is a message to print.
    if (!GetParam().told) {
        EXPECT_FALSE(message) << *message;
        return;
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, GetParam().told);
}

// The set-aside name decides whether anything is said, and the backup flag only changes the
// ending. A backup read with no name stays silent; with a name, "new records start now" becomes
// "the last good copy is read instead".
INSTANTIATE_TEST_SUITE_P(
    Reads, RecordsTroubleMessageTest,
    testing::Values(Read{"AllWell", "", false, nullptr},
                    Read{"MissingFileBackupRead", "", true, nullptr},
                    Read{"CorruptFreshStart", "records.txt.corrupt-2", false,
                         "Your match records could not be read. They were kept aside as "
                         "records.txt.corrupt-2, and new records start now."},
                    Read{"CorruptBackupRead", "records.txt.corrupt-1", true,
                         "Your match records could not be read. They were kept aside as "
                         "records.txt.corrupt-1, and the last good copy is read instead."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
