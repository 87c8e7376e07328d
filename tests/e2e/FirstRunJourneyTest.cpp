// A new player's first run, end to end through the real scenes and the UI, and the restarts
// that must resume where the player left off.
#include "tests/e2e/GameSession.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::GameSession;

// Plays a new club's first run through the real screens and checks the overseer and the stored
// tutorial preferences along the way. FirstRunAutoplay and BusinessAutoplay do the playing and
// report lines of text, whose opening words tell the callbacks which moment has come. The restart
// tests open several sessions on one folder, each in its own scope, so that one has closed before
// the next reads what it left.
Overseer* User() {
    return OverseerManager::Instance()->playerOverseer;
}

// A key that was never stored counts as not completed.
int Completed() {
    return engine::PlayerPrefs::GetInt(PreferenceKeyStrings::TutorialCompletedKey, 0);
}

// The default of -1 keeps a step that was never stored apart from step 0.
int TutorialStep() {
    return engine::PlayerPrefs::GetInt(PreferenceKeyStrings::TutorialNum, -1);
}

// Runs the game until the widget shows, giving up with false after 30 seconds.
bool WaitFor(GameSession& game, const char* widget) {
    return game.driver->RunUntil([&] { return game.driver->IsVisible(widget); }, 30);
}

TEST(FirstRunJourneyTest, ANewPlayerGoesFromNationToAFullXIAndBackToTheMenu) {
    GameSession game(GameSession::FreshFolder("first-run"));
    ASSERT_TRUE(game.started);
    std::vector<std::string> lines;
    // Checks made while the run is under way: by the time Play returns, the sponsor's money has
    // been partly spent on players and these amounts can no longer be seen.
    auto check = [&](const std::string& line) {
        lines.push_back(line);
        Overseer* user = User();
        if (line.starts_with("nation:")) {
            EXPECT_TRUE(game.driver->IsVisible(MenuSceneNames::MONEY_TEXT)) << "the top bar shows";
            EXPECT_EQ(user->money.InternalNumber(), 0);
            // The starting count, against which the finished XI's fans are compared at the end.
            EXPECT_EQ(user->fanFollowers.InternalNumber(), 51000);
        } else if (line.starts_with("sponsor:")) {
            // A failure here leaves only the lambda, which protects the next line from a null
            // sponsor; the autoplay itself goes on.
            ASSERT_NE(user->sponsor, nullptr);
            // The club had 0 before signing, so its money must now be exactly the sponsor's sum.
            EXPECT_EQ(user->money.InternalNumber(), user->sponsor->sponsorMoney.InternalNumber());
            // Defaults to -1, so a preference that was never written does not pass for a stored 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor, -1), 0);
            EXPECT_EQ(TutorialStep(), 2) << "the auction step";
        }
    };
    FirstRunAutoplay play(*game.driver, check);
    ASSERT_TRUE(play.Play()) << play.Failure();

    Overseer* user = User();
    ASSERT_NE(user->assignedTeam, nullptr);
    EXPECT_EQ(user->assignedTeam->playingXI.size(), 11u);
    EXPECT_GT(user->money.InternalNumber(), 0) << "the sponsor paid for the whole XI";
    EXPECT_GT(user->fanFollowers.InternalNumber(), 51000) << "the players brought their fans";
    EXPECT_EQ(TutorialStep(), 5) << "back in the menu at the business step";
    EXPECT_TRUE(game.driver->IsVisible(MenuSceneNames::PLAY_BUTTON));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines.back().substr(0, 5), "menu:");
}

// The hub's first business and first product each move the tutorial on a step, and the first
// campaign completes it: the screens call its hooks at those steps.
TEST(FirstRunJourneyTest, TheFirstBusinessProductAndCampaignEachTakeTheTutorialOneStep) {
    GameSession game(GameSession::FreshFolder("tutorial-hooks"));
    ASSERT_TRUE(game.started);
    FirstRunAutoplay first(*game.driver, [](const std::string&) {});
    ASSERT_TRUE(first.Play()) << first.Failure();
    ASSERT_EQ(TutorialStep(), 5);
    std::vector<std::pair<std::string, int>> steps;
    BusinessAutoplay business(*game.driver, [&steps](const std::string& line) {
        // The longer opening is tested first, since a line about a business also starts with
        // "launched ".
        const std::string kind = line.starts_with("launched the business") ? "business"
                                 : line.starts_with("launched ")           ? "product"
                                 : line.starts_with("campaign ")           ? "campaign"
                                                                           : "";
        // Repeats directly after the same kind are dropped, so business, product, product,
        // campaign gives three entries. The number is read as the line arrives, while it still
        // shows the effect of that step.
        if (!kind.empty() && (steps.empty() || steps.back().first != kind) && steps.size() < 3)
            steps.emplace_back(kind, kind == "campaign" ? Completed() : TutorialStep());
    });
    business.Play();
    const std::vector<std::pair<std::string, int>> expected = {
        {"business", 6}, {"product", 7}, {"campaign", 1 /* completed */}};
    EXPECT_EQ(steps, expected);
}

TEST(FirstRunJourneyTest, QuittingDuringTheAuctionResumesThereWithTheClubAsItWas) {
    std::string folder = GameSession::FreshFolder("auction-restart");
    std::string sponsor;
    {
        GameSession game(folder);
        ASSERT_TRUE(game.started);
        // Play until the auction opens, then quit there.
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.PlayUntil([&] {
            return game.driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST);
        })) << play.Failure();
        // Copied as text, because the overseer and its sponsor belong to the session that is about
        // to close.
        sponsor = User()->sponsor ? User()->sponsor->sponsorName : "";
    }
    GameSession again(folder);
    ASSERT_TRUE(again.started);
    EXPECT_TRUE(WaitFor(again, AuctionScreenBuilder::AVAILABLE_LIST));
    // The same step the first journey sees right after the sponsor is signed.
    EXPECT_EQ(TutorialStep(), 2);
    ASSERT_NE(User()->sponsor, nullptr);
    EXPECT_EQ(User()->sponsor->sponsorName, sponsor);
}

TEST(FirstRunJourneyTest, AfterASeasonEndsTheNextStartOffersTheSponsorsThenTheMenu) {
    std::string folder = GameSession::FreshFolder("season-end");
    {
        GameSession game(folder);
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.Play()) << play.Failure();
        // By a season's end the tutorial is long done, and the club must choose its sponsor
        // again.
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        // Set by hand instead of playing a season; the next session on this folder has to find
        // both preferences.
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ReselectSponsor, 1);
    }
    {
        GameSession game(folder);
        ASSERT_TRUE(WaitFor(game, SponsorScreenNames::CARD));
        EXPECT_FALSE(game.driver->IsVisible(MenuSceneNames::PLAY_BUTTON));
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        // Signing a sponsor puts the preference back to 0. The default of -1 means a missing key
        // does not end the play.
        ASSERT_TRUE(play.PlayUntil([] {
            return engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor, -1) == 0;
        })) << play.Failure();
    }
    // A third start, to show that the choice was kept and the sponsors are not offered twice.
    GameSession last(folder);
    EXPECT_TRUE(WaitFor(last, MenuSceneNames::PLAY_BUTTON));
    EXPECT_FALSE(last.driver->IsVisible(SponsorScreenNames::CARD));
}

}  // namespace
