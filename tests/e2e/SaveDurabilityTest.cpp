// The club survives what a player's machine does to a running game: a kill straight after a
// purchase, a quit before the save is loaded, a save that cannot be written.
#include "tests/e2e/GameSession.h"

#include "game/autoplay/FirstRunAutoplay.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using e2e::GameSession;
using testing::HasSubstr;

Overseer* User() {
    return OverseerManager::UserOverseer();
}

// Empty while there is no user or no team, so it can be polled before the club exists. Being a
// set, it counts two players of the same name once.
std::set<std::string> NamesInXI() {
    std::set<std::string> names;
    if (User() && User()->assignedTeam) {
        for (const Player* player : User()->assignedTeam->playingXI)
            names.insert(player->playerName);
    }
    return names;
}

// A missing file reads as an empty string, which the callers check for before relying on the
// content.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plays to the auction, buys one player and dies by SIGKILL once the purchase is made, with
// the bought player's name left beside the save for the test to check.
void BuyOnePlayerAndGetKilled(const std::string& folder) {
    GameSession game(folder);
    FirstRunAutoplay play(*game.driver, [](const std::string&) {});
    std::set<std::string> before;
    bool atAuction = false;
    // The names are taken once, when the auction list is first seen, and a purchase is any growth
    // after that. If the eleven had 0 names then, the first call compares 0 with 0 and play goes
    // on; the bought player makes it 1 and stops it.
    const bool bought = play.PlayUntil([&] {
        if (!atAuction && game.driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST)) {
            atAuction = true;
            before = NamesInXI();
        }
        return atAuction && NamesInXI().size() > before.size();
    });
    // Leaves with exit code 1, which is not the death the test waits for, so a run without a
    // purchase fails there with this text.
    if (!bought) {
        std::fprintf(stderr, "no purchase: %s\n", play.Failure().c_str());
        std::exit(1);
    }
    // Each stream is a temporary closed at the end of its statement. That matters because the kill
    // below flushes no buffers.
    for (const std::string& name : NamesInXI()) {
        if (!before.contains(name))
            std::ofstream(folder + "/bought.txt") << name;
    }
    // SIGKILL cannot be caught and runs no destructors, so the session gets no chance to save on
    // its way out. Only what had reached the disk by the purchase is left.
    std::raise(SIGKILL);
}

TEST(SaveDurabilityTest, APurchaseSurvivesAKillStraightAfterIt) {
    // Forked, so the child plays in this very folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string folder = GameSession::FreshFolder("kill-after-purchase");
    std::filesystem::create_directories(folder);
    // The purchase happens in the child process, whose memory is gone afterwards, so the parent
    // learns the player's name from the file.
    EXPECT_EXIT(BuyOnePlayerAndGetKilled(folder), testing::KilledBySignal(SIGKILL), "");
    const std::string bought = ReadAll(folder + "/bought.txt");
    ASSERT_FALSE(bought.empty()) << "the first run never reached a purchase";

    GameSession again(folder);
    ASSERT_TRUE(again.started);
    ASSERT_TRUE(again.driver->RunUntil(
        [&] { return again.driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST); }, 30));
    EXPECT_TRUE(NamesInXI().contains(bought));
    ASSERT_NE(User()->sponsor, nullptr) << "the sponsor was signed before the purchase";
    EXPECT_FALSE(again.driver->IsVisible(TeamSelectionScreenNames::CARDS));
}

// A club past its first run whose preferences are lost or broken opens on the hub, never on the
// nation choice again.
class LostPreferencesTest : public testing::TestWithParam<const char*> {};

TEST_P(LostPreferencesTest, NeverRestartTheFirstRunOfAClubThatHadOne) {
    const std::string folder =
        GameSession::FreshFolder("lost-prefs-" + std::to_string(getpid()) + GetParam());
    {
        // The session must end before the preferences are damaged, so that its closing cannot
        // write over the damage.
        GameSession game(folder);
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.Play()) << play.Failure();
    }
    const std::string prefs = folder + "/PlayerPrefs.json";
    // The backup goes in both cases, so the game cannot simply recover the preferences from it.
    std::filesystem::remove(prefs + ".bak");
    if (std::string(GetParam()) == "Missing") {
        std::filesystem::remove(prefs);
    } else {
        // JSON cut off before its value, as a half-written file would be.
        std::ofstream(prefs) << "{\"TutorialNum\": ";
    }
    GameSession again(folder);
    ASSERT_TRUE(again.started);
    // Waits for either screen, so a club wrongly sent back to the nation choice fails on the check
    // below and not by running out of time.
    ASSERT_TRUE(again.driver->RunUntil(
        [&] {
            return again.driver->IsVisible(MenuSceneNames::PLAY_BUTTON) ||
                   again.driver->IsVisible(TeamSelectionScreenNames::CARDS);
        },
        30));
    // Gives the nation choice two more seconds to appear late, after the menu has already shown.
    again.driver->RunSeconds(2);
    EXPECT_FALSE(again.driver->IsVisible(TeamSelectionScreenNames::CARDS));
    ASSERT_NE(User()->sponsor, nullptr);
    EXPECT_EQ(NamesInXI().size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Damages, LostPreferencesTest, testing::Values("Missing", "Broken"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SaveDurabilityTest, EveryQuitBeforeTheClubIsLoadedLeavesTheSaveAsItWas) {
    const std::string folder = GameSession::FreshFolder("early-quit");
    {
        GameSession game(folder);
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.PlayUntil([&] {
            return game.driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST);
        })) << play.Failure();
    }
    const std::string saved = ReadAll(folder + "/save.dat");
    ASSERT_FALSE(saved.empty());
    int frames = 0;
    // Each round is a new session on the same folder that quits one frame later than the last:
    // after 0 frames, then 1, then 2. If the club is first loaded after 3, the sessions of 0, 1
    // and 2 are compared and `frames` ends at 4.
    for (bool loaded = false; !loaded; ++frames) {
        GameSession game(folder);
        ASSERT_TRUE(game.started);
        game.driver->Step(frames);
        // Asked before Quit, while the session's save system is still there. A session that did
        // load the club may rightly save on quitting, so its file is not compared.
        loaded = SaveSystem::Instance() && SaveSystem::Instance()->IsClubLoaded();
        game.Quit();
        if (!loaded) {
            EXPECT_EQ(ReadAll(folder + "/save.dat"), saved) << "quit after " << frames << " frames";
        }
        ASSERT_LT(frames, 60) << "the club never loaded";
    }
    // If the club were loaded after 0 frames, the loop would end with `frames` at 1 and nothing
    // compared, and this would fail.
    EXPECT_GT(frames, 1) << "at least the quit in the very first frame is checked";
}

TEST(SaveDurabilityTest, AFailedSaveIsShownAndTheNextSavePointTriesAgain) {
    const std::string folder = GameSession::FreshFolder("failed-save");
    GameSession game(folder);
    // Waiting for the cards also makes sure the save system exists before its extension is changed
    // below.
    ASSERT_TRUE(game.driver->RunUntil(
        [&] { return game.driver->IsVisible(TeamSelectionScreenNames::CARDS); }, 30));
    // The save's folder is a file, so the save cannot be written.
    std::ofstream(folder + "/save") << "in the way";
    // The extension is joined to the save's name, so the path becomes save/inner.dat inside the
    // folder. With a plain file called "save" in that place, the path cannot be opened.
    SaveSystem::Instance()->fileNameExtension = "/inner.dat";
    FirstRunAutoplay play(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(play.PlayUntil([&] { return game.driver->IsVisible(SponsorScreenNames::CARD); }))
        << play.Failure();
    EXPECT_TRUE(game.driver->IsVisible(MenuSceneNames::DIALOG_BOX));
    EXPECT_EQ(game.driver->ReadText("DialogHeader"), "Not saved!");
    EXPECT_THAT(Game::UnsavedReason(), HasSubstr(folder + "/save/inner.dat"));

    // Swapping the file for a folder makes the very same path writable, so the save made on
    // quitting can succeed without any other change.
    std::filesystem::remove(folder + "/save");
    std::filesystem::create_directory(folder + "/save");
    game.Quit();
    // The successful save must also clear the reason, or the club would still count as unsaved.
    EXPECT_EQ(Game::UnsavedReason(), "");
    EXPECT_TRUE(std::filesystem::exists(folder + "/save/inner.dat"));
}

}  // namespace
