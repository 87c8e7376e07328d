// The auction played through its widgets as a user would: buy, release, sort, fill the XI and
// go on to the practice match.
#include "tests/game/screens/team/PlayerAuctionFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/ScenesManager.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/FlagArt.h"
#include "game/ui/TopBarController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auction_test {
namespace {

using BrevaneUtils::System::ScenesManager;
using BrevaneUtils::System::Tutorials::TutorialManager;
using Names = std::vector<std::string>;

// The two columns hold their cards under the same inner path, so the leading list name is what
// tells a bought card from one still on offer.
constexpr const char* XI_COLUMN = "PlayingXIList/Viewport/Content/";
constexpr const char* AVAILABLE_COLUMN = "AvailableList/Viewport/Content/";

class PlayerAuctionScreenTest : public PlayerAuctionFixture {
  protected:
    // The brackets make "PlayerCard_" + name a std::string first; without them the sum would begin
    // with two char pointers, which does not compile. The result for the XI column and "Squad 1"
    // is "PlayingXIList/Viewport/Content/PlayerCard_Squad 1".
    static std::string CardPath(const char* column, const std::string& name) {
        return column + ("PlayerCard_" + name);
    }
    // Presses the card's button, then the confirmation's positive button.
    void BuyThroughTheScreen(const std::string& name) {
        // The ASSERT macros need a function that returns void, and a failure here leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(
            ui.Click(CardPath(AVAILABLE_COLUMN, name) + "/" + AuctionScreenBuilder::BUY_BUTTON));
        // The confirmation gets 0.3 s to come up before its header is read, and the purchase gets
        // 0.6 s afterwards to show in the columns.
        ui.RunSeconds(0.3);
        ASSERT_EQ(ui.ReadText("ConfirmationHeader"), "SELECT?");
        ASSERT_TRUE(ui.Click("PositiveButton"));
        ui.RunSeconds(0.6);
    }
    std::string MoneyText() const { return TopBarController::Instance()->moneyTextField->text; }

    engine::test::UiDriver ui;
};

TEST_F(PlayerAuctionScreenTest, BuyReleaseSortAndOnToThePracticeMatch) {
    // The XI counter is followed through the whole test: 8 to begin with, 9 once Ivo is bought, 8
    // after Squad 1 is released, and 11 after the last three purchases.
    FillXI(8);
    Player* ivo = RosterPlayer("Ivo Marsh", 10);
    RosterPlayer("Tane Wilder", 40);
    RosterPlayer("Oren Blake", 70);
    // The purse must cover all four purchases below, so that money never decides whether one goes
    // through.
    SetMoney(mpz_class("1000000000000000"));
    PrepareAuction();
    auto* tutorial = engine::GameObject::Create("CardTutorial");
    // The tutorial has to outlive the change of scene at the end, because its level index and
    // levels are read after the tutorial scene has become active.
    engine::DontDestroyOnLoad(tutorial);
    auto* levels = tutorial->AddComponent<TutorialManager>();
    for (int i = 0; i < 4; ++i) {
        levels->tutorialLevels.emplace_back(
            engine::GameObject::Create("Level" + std::to_string(i), tutorial));
    }
    // Starting from the level before the match lets the press on the next button be seen as a step
    // of exactly one.
    levels->tutorialLevelIndex = PlayerAuctionController::TUTORIAL_LEVEL_BEFORE_MATCH;
    engine::GameObject::Create("Scenes")->AddComponent<ScenesManager>();
    // The tutorial scene gets an empty builder: the test only needs it to become the active scene,
    // not to hold anything.
    engine::Engine::Scenes().SetBuildList(
        {{"Menu", BuildMenuScene}, {ScenesManager::TUTORIAL_SCENE, [](engine::Scene&) {}}});

    auction->TogglePlayerAuctionCanvas(true);
    ui.RunSeconds(SETTLE_SECONDS);
    ASSERT_TRUE(ui.IsVisible(CardPath(AVAILABLE_COLUMN, "Ivo Marsh")));
    // The expected cost comes from the player himself, so the test holds whatever price his
    // performance gives him.
    EXPECT_EQ(ui.ReadText(CardPath(AVAILABLE_COLUMN, "Ivo Marsh") + "/Cost"),
              "$" + ivo->playerMoney.GetFormattedString());
    EXPECT_EQ(ui.ReadText(CardPath(AVAILABLE_COLUMN, "Ivo Marsh") + "/LevelBadge/Level"), "1");
    EXPECT_EQ(ui.ReadText(CardPath(AVAILABLE_COLUMN, "Oren Blake") + "/LevelBadge/Level"), "3");
    EXPECT_EQ(ui.ReadText("XICounter"), "8");

    BuyThroughTheScreen("Ivo Marsh");
    EXPECT_NE(ui.Find(CardPath(XI_COLUMN, "Ivo Marsh")), nullptr);
    EXPECT_EQ(ui.Find(CardPath(AVAILABLE_COLUMN, "Ivo Marsh")), nullptr);
    EXPECT_EQ(ui.ReadText("XICounter"), "9");
    // The expected text is made from user.money as it stands after the purchase, so a bar that
    // still showed the old sum would fail.
    EXPECT_EQ(MoneyText(), "$" + user.money.GetFormattedStringLongFormForTopBar(10));

    // A release goes through the same confirmation as a purchase, told apart by its header, and
    // puts the card back in the available column.
    ASSERT_TRUE(
        ui.Click(CardPath(XI_COLUMN, "Squad 1") + "/" + AuctionScreenBuilder::REMOVE_BUTTON));
    ui.RunSeconds(0.3);
    EXPECT_EQ(ui.ReadText("ConfirmationHeader"), "REMOVE?");
    ASSERT_TRUE(ui.Click("PositiveButton"));
    ui.RunSeconds(0.6);
    EXPECT_NE(ui.Find(CardPath(AVAILABLE_COLUMN, "Squad 1")), nullptr);
    EXPECT_EQ(ui.ReadText("XICounter"), "8");

    // Sorting puts the dearest first: Oren was made with 70 and Tane with 40, and Squad 1 is there
    // because he has just been released. Ivo is missing since he is now in the XI.
    ASSERT_TRUE(ui.Click(AuctionScreenBuilder::SORT_BY_COST));
    EXPECT_EQ(AvailableColumn(), (Names{"Oren Blake", "Tane Wilder", "Squad 1"}));
    EXPECT_FALSE(ui.IsVisible(AuctionScreenBuilder::NEXT_BUTTON));

    // These three take the XI from 8 to 11, and the next button, hidden at 8, must then be
    // visible.
    for (const char* name : {"Oren Blake", "Tane Wilder", "Squad 1"})
        BuyThroughTheScreen(name);
    EXPECT_EQ(ui.ReadText("XICounter"), "11");
    ASSERT_TRUE(ui.IsVisible(AuctionScreenBuilder::NEXT_BUTTON));

    ASSERT_TRUE(ui.Click(AuctionScreenBuilder::NEXT_BUTTON));
    // The scene is polled up to a limit of 2 instead of being read straight after the click, so
    // the load may take several steps.
    EXPECT_TRUE(ui.RunUntil(
        [] {
            return engine::Engine::Scenes().GetActiveScene()->name() ==
                   ScenesManager::TUTORIAL_SCENE;
        },
        2));
    EXPECT_EQ(levels->tutorialLevelIndex, PlayerAuctionController::TUTORIAL_LEVEL_BEFORE_MATCH + 1);
    EXPECT_FALSE(levels->tutorialLevels[2]->activeSelf());
}

TEST_F(PlayerAuctionScreenTest, OpeningTwiceBuildsTheCardsOnce) {
    FillXI(6);
    RosterPlayer("Ivo Marsh", 10);
    PrepareAuction();

    // Open, close and open again on the same auction object. Cards added a second time would give
    // 12 and 2 children where 6 and 1 are expected.
    auction->TogglePlayerAuctionCanvas(true);
    ui.RunSeconds(SETTLE_SECONDS);
    auction->TogglePlayerAuctionCanvas(false);
    ui.Step();
    auction->TogglePlayerAuctionCanvas(true);
    ui.RunSeconds(SETTLE_SECONDS);

    EXPECT_EQ(auction->playingXIContent->childCount(), 6u);
    EXPECT_EQ(auction->availableRosterContent->childCount(), 1u);
    EXPECT_EQ(auction->teamPlayingXI.size(), 6u);
    EXPECT_TRUE(ui.IsVisible(CardPath(XI_COLUMN, "Squad 1")));
}

TEST_F(PlayerAuctionScreenTest, TheEmblemShowsTheUsersFlag) {
    FillXI(1);
    team.teamNationality = Nationality::Pakistan;
    PrepareAuction();
    auction->TogglePlayerAuctionCanvas(true);
    ui.RunSeconds(SETTLE_SECONDS);

    // The second check gives the first its worth: if both nations gave the same sprite, the
    // equality alone would prove nothing.
    EXPECT_EQ(auction->PlayerTeamImage->sprite, auction->teamSymbols->Flag(Nationality::Pakistan));
    EXPECT_NE(auction->PlayerTeamImage->sprite, auction->teamSymbols->Flag(Nationality::India));
}

}  // namespace
}  // namespace auction_test
