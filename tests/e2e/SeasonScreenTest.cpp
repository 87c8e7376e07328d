// The season screen played through the UI after a first run: the fixtures, the checks before a
// match, and a season that resumes at the right fixture after a restart.
#include "tests/e2e/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/business/UIOverseerEngine.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/scenes/TeamManagementScreenBuilder.h"
#include "game/screens/season/SkipMatchOffer.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/season/MatchProgression.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using e2e::GameSession;
using Names = SeasonScreenNames;
using TeamNames = TeamManagementScreenBuilder;

constexpr const char* SEASON_TAB = "NavigationBar/Tab2";
constexpr const char* TEAM_TAB = "NavigationBar/Tab1";

constexpr double CURTAIN_SECONDS = 2;

// False while no scene is active, so it can be polled from the very start of a session.
bool InTheMenu() {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == "Menu";
}

// Looked up afresh at each call, so a test that restarts the game does not hold on to the earlier
// session's team.
Team* UserTeam() {
    return OverseerManager::UserOverseer()->assignedTeam;
}

class SeasonScreenTest : public testing::Test {
  protected:
    // Each test plays its own first run, in a folder of its own, as tests run side by side.
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test contains a slash, which would turn the folder name into
        // a nested path.
        std::replace(name.begin(), name.end(), '/', '-');
        folder = GameSession::FreshFolder("season-" + name);
        GameSession game(folder);
        ASSERT_TRUE(game.started);
        FirstRunAutoplay play(*game.driver, [](const std::string&) {});
        ASSERT_TRUE(play.Play()) << play.Failure();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        // Saved explicitly, as the flag has to be found by the next session on this folder.
        engine::PlayerPrefs::Save();
    }

    // Starts the game on the club and opens the season tab.
    std::unique_ptr<GameSession> OpenSeason() {
        // The caller owns the session and must keep it for as long as it uses the driver or
        // pointers to the game's objects.
        auto game = std::make_unique<GameSession>(folder);
        EXPECT_TRUE(game->driver->RunUntil([] { return InTheMenu(); }, 30));
        // The menu's curtain opens a moment after it arrives.
        game->driver->RunSeconds(CURTAIN_SECONDS);
        EXPECT_TRUE(game->driver->Click(SEASON_TAB));
        game->driver->RunSeconds(0.5);
        return game;
    }

    // Waits up to two seconds for the box and reads the message only once it is visible; the whole
    // text must match.
    static bool Asked(GameSession& game, const char* message) {
        return game.driver->RunUntil([&] { return game.driver->IsVisible("ConfirmationBox"); },
                                     2) &&
               game.driver->ReadText("ConfirmationMessage") == std::string(message);
    }

    std::string folder;
};

TEST_F(SeasonScreenTest, TheFirstOpeningDrawsTheSevenOtherNationsAndNamesTheFirstMatch) {
    auto game = OpenSeason();
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->SeasonNo, 1);
    EXPECT_EQ(relay->MatchNo, 1);
    const Nationality user = UserTeam()->teamNationality;
    std::set<Nationality> nations(relay->MatchNationPool.begin(), relay->MatchNationPool.end());
    // Seven different values in a set mean that no nation was drawn twice.
    EXPECT_EQ(nations.size(), 7u);
    EXPECT_FALSE(nations.contains(user));
    EXPECT_FALSE(nations.contains(Nationality::None));
    ASSERT_EQ(relay->MatchList.size(), 7u);
    EXPECT_EQ(relay->MatchList[6].MatchTarget, 50);
    EXPECT_EQ(game->driver->ReadText(Names::HEADER), "SEASON 1");
    EXPECT_EQ(game->driver->ReadText(Names::CURRENT_SEASON), "01");
    EXPECT_EQ(game->driver->ReadText(Names::NEXT_SEASON), "02");
    // The expected line is built from the drawn pool, so the test does not depend on which nation
    // comes first.
    EXPECT_EQ(game->driver->ReadText(Names::NEXT_MATCH),
              MatchProgression::NextMatchLine(1, user, relay->MatchNationPool[0]));
    EXPECT_EQ(game->driver->Find(Names::FIXTURES)->childCount(), 7u);
    EXPECT_TRUE(game->driver->IsVisible(Names::FIXTURE_CARD)) << "the first fixture is in view";
}

TEST_F(SeasonScreenTest, ACardOpensItsFixtureInTheInfoPanel) {
    auto game = OpenSeason();
    // The path leads to a card inside the fixture list. The target of 20 and the empty score below
    // belong to the first, unplayed match.
    ASSERT_TRUE(game->driver->Click(std::string(Names::FIXTURES) + "/" + Names::FIXTURE_CARD));
    game->driver->RunSeconds(0.3);
    ASSERT_TRUE(game->driver->IsVisible(Names::INFO_PANEL));
    EXPECT_EQ(game->driver->ReadText(Names::INFO_TARGET), "20");
    EXPECT_EQ(game->driver->ReadText(Names::INFO_SCORE), "------");
    EXPECT_EQ(game->driver->ReadText(Names::INFO_RESULT), "Undetermined");
    ASSERT_TRUE(game->driver->Click(Names::INFO_CLOSE));
    game->driver->RunSeconds(0.3);
    EXPECT_FALSE(game->driver->IsVisible(Names::INFO_PANEL));
}

TEST_F(SeasonScreenTest, AGravelyInjuredPlayerSendsToTheTeamTabInsteadOfAMatch) {
    auto game = OpenSeason();
    // LevelTwo stops the match, while the confidence test starts one with LevelThree throughout:
    // the higher number is not the graver injury.
    UserTeam()->playingXI[4]->injuryLevel = PlayerInjuryLevel::LevelTwo;
    ASSERT_TRUE(game->driver->Click(Names::PLAY));
    ASSERT_TRUE(Asked(*game, MatchProgression::INJURED_MESSAGE));
    EXPECT_EQ(game->driver->ReadText("PositiveButton"), "FIX");
    EXPECT_EQ(game->driver->ReadText("NegativeButton"), "LATER");
    ASSERT_TRUE(game->driver->Click("PositiveButton"));
    game->driver->RunSeconds(0.5);
    EXPECT_FALSE(game->driver->IsVisible("ConfirmationBox"));
    EXPECT_TRUE(game->driver->IsVisible("TeamManagementScreen"));
    EXPECT_EQ(engine::Engine::Scenes().GetActiveScene()->name(), "Menu");
}

struct ConfidenceCase {
    const char* name;
    // The share of each player's band maximum that his confidence is set to, in percent.
    int percent;
    // False also takes one point off the team's total, which puts it just under the limit.
    bool starts;
};

class SeasonStartCheckTest : public SeasonScreenTest,
                             public testing::WithParamInterface<ConfidenceCase> {};

TEST_P(SeasonStartCheckTest, ConfidenceBelowSixtyPercentAsksForABoost) {
    auto game = OpenSeason();
    for (Player* player : UserTeam()->playingXI) {
        // This level passes the injury check, so confidence alone decides what the play button
        // does.
        player->injuryLevel = PlayerInjuryLevel::LevelThree;
        const int maximum = player->GetMaximumValueOfConfidenceRange();
        // Whole-number division rounds down: a maximum of 33 at 60 percent gives 1980 / 100 = 19.
        // Over a full XI these losses could push the sum below the limit, so the last player is
        // corrected afterwards.
        player->playerCurrentConfidence = static_cast<float>(maximum * GetParam().percent / 100);
    }
    // Whole numbers that land exactly on 60 % of the sum.
    int current = 0, maximum = 0;
    for (Player* player : UserTeam()->playingXI) {
        current += static_cast<int>(player->playerCurrentConfidence);
        maximum += player->GetMaximumValueOfConfidenceRange();
    }
    Player* last = UserTeam()->playingXI.back();
    // Adding 99 makes the division round up. For a summed maximum of 333, (60 * 333 + 99) / 100 =
    // 200, the first whole number not below 199.8. The last player gets what the current sum
    // lacks, so the total becomes 200, or 199 when no start is expected.
    last->playerCurrentConfidence += static_cast<float>((GetParam().percent * maximum + 99) / 100 -
                                                        current - (GetParam().starts ? 0 : 1));
    ASSERT_TRUE(game->driver->Click(Names::PLAY));
    if (GetParam().starts) {
        EXPECT_TRUE(game->driver->RunUntil(
            [] { return engine::Engine::Scenes().GetActiveScene()->name() == "S3_Stadium_2"; }, 3));
        // Entering the stadium leaves the stored match number at 1; it moves on with a recorded
        // result.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::MatchNo), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::SeasonNo), 1);
    } else {
        ASSERT_TRUE(Asked(*game, MatchProgression::LOW_CONFIDENCE_MESSAGE));
        EXPECT_EQ(game->driver->ReadText("PositiveButton"), "BOOST");
        ASSERT_TRUE(game->driver->Click("NegativeButton"));
        game->driver->RunSeconds(0.5);
        EXPECT_FALSE(game->driver->IsVisible("ConfirmationBox"));
        EXPECT_TRUE(game->driver->IsVisible(Names::PLAY)) << "LATER stays on the season screen";
    }
}

const ConfidenceCase CONFIDENCE_CASES[] = {
    {"ExactlySixtyPercentStarts", 60, true},
    {"JustBelowSixtyPercentAsks", 60, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SeasonStartCheckTest, testing::ValuesIn(CONFIDENCE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonScreenTest, AShortXINeverStartsAMatch) {
    auto game = OpenSeason();
    std::vector<Player*>& xi = UserTeam()->playingXI;
    // The same live list shrinks to three and then to none. The empty side is the edge case, as
    // its confidence and its maximum would both add up to 0.
    for (size_t n : {size_t{3}, size_t{0}}) {
        xi.resize(n);
        ASSERT_TRUE(game->driver->Click(Names::PLAY));
        ASSERT_TRUE(Asked(*game, MatchProgression::INCOMPLETE_XI_MESSAGE)) << n << " players";
        ASSERT_TRUE(game->driver->Click("NegativeButton"));
        game->driver->RunSeconds(0.5);
    }
    // The extra wait gives a scene change begun by an earlier click time to show.
    game->driver->RunSeconds(1.5);
    EXPECT_EQ(engine::Engine::Scenes().GetActiveScene()->name(), "Menu");
}

// The skip control of the fixture card at index i.
engine::GameObject* SkipControl(GameSession& game, size_t i) {
    engine::GameObject* row = game.driver->Find(Names::FIXTURES);
    if (!row || i >= row->childCount())
        return nullptr;
    auto* offer = row->children()[i]->GetComponent<SkipMatchOffer>();
    return offer ? offer->control.Get() : nullptr;
}

struct SkipCase {
    const char* name;
    const char* answer;
    bool skips;
};

class SkipMatchTest : public SeasonScreenTest, public testing::WithParamInterface<SkipCase> {};

// Skipping the first match of the first season pays 250000 and a fifth of 20 x 1 x 1000 in fans.
TEST_P(SkipMatchTest, TheNextFixtureOffersItsPrizeAndSkipsOnlyOnYes) {
    auto game = OpenSeason();
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    const mpz_class money = user->money.InternalNumber();
    const mpz_class fans = user->fanFollowers.InternalNumber();
    engine::GameObject* first = SkipControl(*game, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(game->driver->IsVisible(*first));
    EXPECT_EQ(game->driver->ReadText(first->name()), "SKIP +$250k");
    for (size_t i = 1; i < 7; ++i)
        EXPECT_FALSE(SkipControl(*game, i)->activeSelf()) << "fixture " << i + 1;

    ASSERT_TRUE(game->driver->Click(std::string(Names::FIXTURES) + "/" + Names::FIXTURE_CARD +
                                    "/Card/" + Names::SKIP_MATCH));
    ASSERT_TRUE(
        game->driver->RunUntil([&] { return game->driver->IsVisible("ConfirmationBox"); }, 2));
    EXPECT_EQ(game->driver->ReadText("ConfirmationMessage"),
              "Skip this match and count it as won?\nYou collect $250 Thousand and 4 Thousand "
              "fans.");
    EXPECT_EQ(relay->MatchNo, 1) << "nothing is skipped before the answer";
    ASSERT_TRUE(game->driver->Click(GetParam().answer));
    game->driver->RunSeconds(0.6);
    EXPECT_FALSE(game->driver->IsVisible("ConfirmationBox"));

    const SkipCase& c = GetParam();
    EXPECT_EQ(relay->MatchNo, c.skips ? 2 : 1);
    EXPECT_EQ(relay->MatchList[0].WinStatus, c.skips);
    EXPECT_EQ(relay->MatchList[0].PlayerMatchScore, c.skips ? 20 : 0);
    EXPECT_EQ(user->money.InternalNumber() - money, c.skips ? 250000 : 0);
    EXPECT_EQ(user->fanFollowers.InternalNumber() - fans, c.skips ? 4000 : 0);
    EXPECT_EQ(first->activeSelf(), !c.skips);
    EXPECT_EQ(SkipControl(*game, 1)->activeSelf(), c.skips) << "the offer moves on";
    // The card still on screen shows the result the skip recorded.
    EXPECT_EQ(game->driver->ReadText(std::string(Names::FIXTURES) + "/" + Names::FIXTURE_CARD +
                                     "/Card/Result"),
              c.skips ? "WON" : "");
    EXPECT_TRUE(InTheMenu());
}

const SkipCase SKIP_CASES[] = {
    {"YesSkips", "PositiveButton", true},
    {"NoChangesNothing", "NegativeButton", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SkipMatchTest, testing::ValuesIn(SKIP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
// Team care cannot fill a short XI: the refusal offers the auction, over the season screen, and
// once the XI is full again its NEXT leads back there.
TEST_F(SeasonScreenTest, AShortXIIsOfferedTheAuctionWhichLeadsBackOnceFull) {
    auto game = OpenSeason();
    Player* released = UserTeam()->playingXI.back();
    ASSERT_TRUE(UIOverseerEngine::Instance()->RemovePlayer(released));
    ASSERT_TRUE(game->driver->Click(Names::PLAY));
    ASSERT_TRUE(Asked(*game, MatchProgression::INCOMPLETE_XI_MESSAGE));
    EXPECT_EQ(game->driver->ReadText("PositiveButton"), "AUCTION");
    ASSERT_TRUE(game->driver->Click("PositiveButton"));
    ASSERT_TRUE(game->driver->RunUntil(
        [&] { return game->driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST); }, 3));
    game->driver->RunSeconds(0.5);
    EXPECT_FALSE(game->driver->IsVisible(Names::PLAY)) << "the auction takes the season's place";
    EXPECT_FALSE(game->driver->IsVisible(AuctionScreenBuilder::NEXT_BUTTON));
    ASSERT_TRUE(PlayerAuctionController::Instance()->BuyPlayer(released));
    game->driver->RunSeconds(0.5);
    ASSERT_TRUE(game->driver->Click(AuctionScreenBuilder::NEXT_BUTTON));
    game->driver->RunSeconds(0.5);
    EXPECT_FALSE(game->driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST));
    EXPECT_TRUE(game->driver->IsVisible(Names::PLAY));
    EXPECT_EQ(engine::Engine::Scenes().GetActiveScene()->name(), "Menu");
}

// The team screen offers the auction in the confidence chip's place while the XI is short; the
// navigation bar leads away from it unbought, and a full XI brings the chip back.
TEST_F(SeasonScreenTest, TheTeamScreenOffersTheAuctionToAShortXI) {
    auto game = OpenSeason();
    Player* released = UserTeam()->playingXI.back();
    ASSERT_TRUE(UIOverseerEngine::Instance()->RemovePlayer(released));
    const std::string auction = std::string("TeamHeader/") + TeamNames::AUCTION_BUTTON;
    for (const char* away : {SEASON_TAB, TEAM_TAB}) {
        ASSERT_TRUE(game->driver->Click(TEAM_TAB));
        game->driver->RunSeconds(0.5);
        EXPECT_FALSE(game->driver->IsVisible("TeamHeader/ConfidenceChip"));
        ASSERT_TRUE(game->driver->Click(auction));
        ASSERT_TRUE(game->driver->RunUntil(
            [&] { return game->driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST); }, 3));
        ASSERT_TRUE(game->driver->Click(away)) << away;
        game->driver->RunSeconds(0.5);
        EXPECT_FALSE(game->driver->IsVisible(AuctionScreenBuilder::AVAILABLE_LIST)) << away;
    }
    ASSERT_TRUE(game->driver->Click(auction));
    game->driver->RunSeconds(0.5);
    ASSERT_TRUE(PlayerAuctionController::Instance()->BuyPlayer(released));
    game->driver->RunSeconds(0.5);
    ASSERT_TRUE(game->driver->Click(AuctionScreenBuilder::NEXT_BUTTON));
    game->driver->RunSeconds(0.5);
    EXPECT_TRUE(game->driver->IsVisible("TeamHeader/ConfidenceChip"));
    EXPECT_FALSE(game->driver->IsVisible(auction));
}

TEST_F(SeasonScreenTest, QuittingMidSeasonResumesAtTheNextFixture) {
    std::vector<Nationality> fixtures;
    {
        auto game = OpenSeason();
        MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
        // Results go straight into the relay without a match being played; two of them move the
        // match number from 1 to 3.
        ASSERT_TRUE(relay->RecordResult(31, true));
        ASSERT_TRUE(relay->RecordResult(12, false));
        // A copy, because the relay belongs to the session that closes at the end of this block.
        fixtures = relay->MatchNationPool;
    }
    auto game = OpenSeason();
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    EXPECT_EQ(relay->SeasonNo, 1);
    EXPECT_EQ(relay->MatchNo, 3);
    EXPECT_EQ(relay->MatchNationPool, fixtures);
    ASSERT_EQ(relay->MatchList.size(), 7u);
    EXPECT_EQ(relay->MatchList[0].PlayerMatchScore, 31);
    EXPECT_TRUE(relay->MatchList[0].WinStatus);
    EXPECT_FALSE(relay->MatchList[1].WinStatus);
    // Match numbers start at 1 and the pool at 0, so match 3 is against fixtures[2].
    EXPECT_EQ(game->driver->ReadText(Names::NEXT_MATCH),
              MatchProgression::NextMatchLine(3, UserTeam()->teamNationality, fixtures[2]));
}

}  // namespace
