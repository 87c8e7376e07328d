// The end of a match: the prize, the score line, the season advanced, the match-over screens
// and the team report's changes reaching the saved players.
#include "../roster/ClubFixture.h"
#include "tests/game/season/SeasonAt.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/MerchandiseKinds.h"
#include "game/roster/MerchandiseManager.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/screens/team/TeamReportController.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventBus.h"
#include "game/season/EventManager.h"
#include "game/season/MatchEventHandler.h"
#include "game/season/MatchProgressionRelay.h"

#include <string>

namespace {

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

// The arguments are target, runs and balls. The digit after the point is a count of balls, not a
// decimal: 35 balls are 5 * 6 + 5, shown as 5.5, and one more ball makes 6.0.
TEST(EventManagerScoreLineTest, OversAreWholeOversAndBalls) {
    EXPECT_EQ(EventManager::ScoreLine(45, 38, 35),
              "TARGET: 45\n<size=-5>YOU MADE:<size=+10> 38 <size=-10>IN <size=+10>5.5 "
              "<size=-10>OVERS");
    EXPECT_NE(EventManager::ScoreLine(45, 38, 36).find("6.0"), std::string::npos);
    EXPECT_NE(EventManager::ScoreLine(20, 0, 0).find("0.0"), std::string::npos);
}

// Sets up a full XI, the season's relay and the match-over screens for each test. A test places
// the season with AtMatch, ends the match with OnMatchEnd and lets time pass with Run before it
// looks at the screens.
class EventManagerTest : public roster_test::ClubFixture {
  protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // The preferences are opened on the test's own folder before the first key is written, so
        // the tests share no saved keys.
        PlayerPrefs::Open(folder.Path());
        PlayerPrefs::SetInt(Keys::TutorialCompletedKey, 1);
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        relay = boot->AddComponent<MatchProgressionRelay>();
        flags = boot->AddComponent<GlobalDefines>();
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i) {
            Player* player = AddPlayer(40);
            team.TransferFromAvailableRosterToPlayingXI(player);
        }
        // Built last, when the relay, the flags and the XI are already there.
        manager = MatchOverScreenBuilder::Build();
        // One frame passes before the test body, so that the screens are not used in the very
        // frame that created them.
        engine::Engine::Frame(0.01f);
    }

    void AtMatch(int season, int match) { season_test::PutSeasonAt(*relay, season, match, true); }

    // Steps the engine in frames of 10 ms, because the end of a match unfolds over time: 2.5
    // seconds are 250 frames.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01); ++i)
            engine::Engine::Frame(0.01f);
    }

    test_support::TempFolder folder;
    MatchProgressionRelay* relay = nullptr;
    GlobalDefines* flags = nullptr;
    EventManager* manager = nullptr;
};

// The payment and the record are made with the result, while the summary waits for the curtain.
// The prize is target 25 times match 2 times 1000, so 50000.
TEST_F(EventManagerTest, AWonMatchPaysRecordsTheResultAndShowsTheSummary) {
    AtMatch(1, 2);
    InGamePlayer batsman;
    batsman.Performance = 40;
    // With a rating of 40 the four adds 400, the six 800 and the wicket takes 400 away, so the
    // match has followers of its own besides those of the prize.
    for (MatchEvent e : {MatchEvent::FourRun, MatchEvent::SixRun, MatchEvent::Out})
        MatchEventHandler::Raise({e, &batsman});
    manager->OnMatchEnd(true, 27, 30, relay->FetchMatchTarget());
    // No frame has run since the match ended, so the screen must still be hidden.
    EXPECT_FALSE(manager->MatchOverScreen->activeSelf()) << "the curtain closes first";
    Run(2.5);
    EXPECT_TRUE(manager->MatchOverScreen->activeSelf());
    EXPECT_EQ(manager->MatchOverSummaryContentRef->childCount(), 7u);
    EXPECT_EQ(manager->YouWinText->text, "You Win!");
    EXPECT_EQ(user.money.InternalNumber(), 25 * 2 * 1000);
    // The prize's fans and the match's own, paid with the result.
    EXPECT_EQ(user.fanFollowers.InternalNumber(),
              25 * 2 * 1000 / 5 + manager->eventBus->totalFollowersAcquired.InternalNumber());
    // The relay already stands at match 3, while the result is stored under index 1, the
    // zero-based place of match 2.
    EXPECT_EQ(relay->MatchNo, 3);
    EXPECT_EQ(relay->MatchList[1].PlayerMatchScore, 27);
    EXPECT_TRUE(relay->MatchList[1].WinStatus);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::MatchNo), 3) << "the result is in the keys at once";
    EXPECT_FALSE(manager->SeasonOverScreen->activeSelf());
    EXPECT_TRUE(flags->launchMenuSceneFromMainMenu);
    EXPECT_NE(PlayerPrefs::GetInt(Keys::ReselectSponsor, 0), 1);
}

// A kill or a quit may come before any of the match-over screens: the sales are paid and
// counted with the result, and the breakdown shows what was paid.
TEST_F(EventManagerTest, TheMatchsSalesArePaidWithTheResultBeforeAnyScreen) {
    MerchandiseManager products;
    Bat bat;
    bat.merchName = "Willow";
    bat.isLaunched = true;
    bat.merchUnitCost.AddToEconomy(7u);
    products.entireMerchandiseList.push_back(&bat);
    // The user keeps a plain pointer to an object on this test's stack, so it has to be cleared
    // before the test returns.
    user.merchandiseManager = &products;
    AtMatch(1, 2);
    manager->OnMatchEnd(true, 27, 30, relay->FetchMatchTarget());
    Run(2.5);
    // The prize's 10,000 fans buy 1 % each: 100 units at 7.
    EXPECT_EQ(user.money.InternalNumber(), 25 * 2 * 1000 + 700);
    EXPECT_EQ(bat.merchandiseLifetimeSales.InternalNumber(), 100);
    // Opening the breakdown and collecting are the later steps that could pay or count the sales
    // again; the totals after them must equal those before.
    manager->ShowEarningsBreakdown();
    manager->CollectReward();
    EXPECT_EQ(user.money.InternalNumber(), 25 * 2 * 1000 + 700) << "paid once";
    EXPECT_EQ(bat.merchandiseLifetimeSales.InternalNumber(), 100) << "counted once";
    // The products and the bat end with this scope, but the user belongs to the fixture and lives
    // on through its teardown.
    user.merchandiseManager = nullptr;
}

// The result pays 50000. The first call adds the same amount again for 100000, and the second must
// add nothing.
TEST_F(EventManagerTest, TheDoubledPrizeIsPaidOnlyOnce) {
    AtMatch(1, 2);
    manager->OnMatchEnd(true, 27, 30, relay->FetchMatchTarget());
    Run(2.5);
    ASSERT_EQ(user.money.InternalNumber(), 25 * 2 * 1000);
    manager->UpdateRevenueAndFollowers();
    manager->UpdateRevenueAndFollowers();
    EXPECT_EQ(user.money.InternalNumber(), 2 * 25 * 2 * 1000);
}

// After the seventh result the match number is 8, one past the last match. That state shows the
// season-over screen and sends the next menu launch to the sponsor choice instead of the main
// menu.
TEST_F(EventManagerTest, TheSeventhResultEndsTheSeasonAndAsksForASponsor) {
    AtMatch(2, 7);
    manager->OnMatchEnd(false, 3, 30, relay->FetchMatchTarget());
    Run(2.5);
    EXPECT_EQ(relay->MatchNo, 8);
    EXPECT_TRUE(manager->SeasonOverScreen->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::ReselectSponsor), 1);
    EXPECT_FALSE(flags->launchMenuSceneFromMainMenu);
    EXPECT_TRUE(flags->launchMenuSceneFromSponsorSelect);
    EXPECT_EQ(manager->YouWinText->text, "You Lose!");
}

// The second call differs in result and score, so any trace of it would show: the match number
// would be 3 or the money more than one prize. The first match pays its fixed 250000 even when
// lost, and a fifth of it, 50000, in followers.
TEST_F(EventManagerTest, OnlyTheFirstEndCounts) {
    AtMatch(1, 1);
    manager->OnMatchEnd(false, 5, 30, relay->FetchMatchTarget());
    manager->OnMatchEnd(true, 50, 30, relay->FetchMatchTarget());
    Run(2.5);
    EXPECT_EQ(relay->MatchNo, 2);
    EXPECT_EQ(user.money.InternalNumber(), 250000) << "paid once";
    EXPECT_EQ(user.fanFollowers.InternalNumber(), 50000);
}

// Match number 8 means that all seven results are in, so a further end has no match to belong to
// and even a win leaves the money at zero.
TEST_F(EventManagerTest, AnEndedSeasonRecordsNothingAndPaysNothing) {
    AtMatch(1, 8);
    manager->OnMatchEnd(true, 40, 30, relay->FetchMatchTarget());
    Run(2.5);
    EXPECT_EQ(relay->MatchNo, 8);
    EXPECT_EQ(user.money.InternalNumber(), 0);
}

// The multiplier is the match just played, though the season has moved on to the next by then:
// the match number in the first season, plus ten times the season after it.
TEST_F(EventManagerTest, TheBreakdownPaysTheEventFollowersTimesTheMatchJustPlayed) {
    const struct {
        int season, match;
        // The third row ends the season: the match number becomes 8, but the factor must still be
        // 2 * 10 + 7 = 27.
        uint32_t factor;
    } cases[] = {{1, 3, 3}, {2, 3, 23}, {2, 7, 27}};
    InGamePlayer batsman;
    batsman.Performance = 40;
    for (const auto& c : cases) {
        AtMatch(c.season, c.match);
        // Each manager accepts one end of a match, so each row builds its own.
        EventManager* end = MatchOverScreenBuilder::Build();
        Run(0.01);
        MatchEventHandler::Raise({MatchEvent::FourRun, &batsman});
        end->OnMatchEnd(false, 4, 30, relay->FetchMatchTarget());
        Run(2.5);
        // Makes sure that the season has moved on before the followers are collected; otherwise
        // the row would prove nothing about which match is used.
        ASSERT_EQ(relay->MatchNo, c.match + 1);
        // Taken after the result has been paid, so the difference holds just what the following
        // calls add. For match 3 of season 2 that is 400 * 23 = 9200.
        const mpz_class before = user.fanFollowers.InternalNumber();
        end->ShowEarningsBreakdown();
        end->eventBus->CollectReward();
        EXPECT_EQ(user.fanFollowers.InternalNumber() - before, 400 * c.factor)
            << "season " << c.season << " match " << c.match;
    }
}

TEST_F(EventManagerTest, TheBreakdownSaysSoWhenNothingWasSold) {
    MerchandiseManager products;
    Bat bat;
    bat.merchName = "Willow";
    products.entireMerchandiseList.push_back(&bat);
    user.merchandiseManager = &products;
    const struct {
        bool launched;
        size_t rows;
        bool nothingSold;
    } cases[] = {{false, 0, true}, {true, 1, false}};
    // The bat stays in the product list in both rows; its launch alone decides between a row for
    // it and the line saying that nothing was sold. The manager declared in the loop hides the
    // fixture's one.
    for (const auto& c : cases) {
        bat.isLaunched = c.launched;
        // Each case is the breakdown of a match of its own.
        EventManager* manager = MatchOverScreenBuilder::Build();
        Run(0.01);
        manager->ShowEarningsBreakdown();
        Run(0.1);
        EXPECT_EQ(manager->MerchandiseSoldListRef->childCount(), c.rows) << c.launched;
        EXPECT_EQ(manager->NothingSoldLine->activeInHierarchy(), c.nothingSold) << c.launched;
        for (const auto& row : manager->MerchandiseSoldListRef->children())
            engine::Destroy(row.get());
        manager->OpenCollectRevenueAndFollowers();
        Run(0.1);
    }
    user.merchandiseManager = nullptr;
}

// Builds in-game copies of the XI, ends the match and checks what the report writes back. The
// copies are tied to the saved players by name, and the changes are a step of 5 for the batting
// and 30 for a level three injury.
TEST_F(EventManagerTest, TheReportChangesReachTheSavedPlayers) {
    AtMatch(1, 1);
    std::vector<InGamePlayer> lineup;
    for (Player* player : team.playingXI) {
        InGamePlayer& copy = lineup.emplace_back();
        copy.Name = player->playerName;
        copy.Performance = player->playerPerformance;
        // Three below the top, so that a gain of 5 would overshoot the range by 2.
        copy.Confidence = player->GetMaximumValueOfConfidenceRange() - 3;
        copy.MinConfidenceRef = player->GetMinimumValueOfConfidenceRange();
        copy.MaxConfidenceRef = player->GetMaximumValueOfConfidenceRange();
        copy.InjuryLevel = PlayerInjuryLevel::LevelThree;
    }
    lineup[0].TotalRunsMade = 51;
    lineup[0].playerBattingStatus = PlayerBattingStatus::OnStrike;
    lineup[1].TotalRunsMade = 50;
    lineup[1].playerBattingStatus = PlayerBattingStatus::Out;
    // No player in the XI has this name, so the report has nobody to write this copy's confidence
    // or injury to.
    lineup[2].Name = "Nobody";
    const float untouched = team.playingXI[2]->playerCurrentConfidence;
    auto* lineupManager = manager->gameObject()->GetComponent<TeamLineupManager>();
    if (!lineupManager)
        lineupManager = manager->gameObject()->AddComponent<TeamLineupManager>();
    lineupManager->InGamePlayerList.clear();
    // The pointers are taken in a loop of their own, once the vector is full: growing it could
    // move the copies and leave earlier pointers dangling.
    for (InGamePlayer& copy : lineup)
        lineupManager->InGamePlayerList.push_back(&copy);
    // Has to be set before the match ends, since the report takes its players from this list.
    manager->TRC_Ref->TeamLineupManager = lineupManager;
    manager->OnMatchEnd(true, 60, 30, relay->FetchMatchTarget());
    Run(2.5);
    // The expected values mix the top of player 0 with the bottom of player 1. This relies on both
    // having the same range, as players added with the same rating of 40.
    const int max0 = team.playingXI[0]->GetMaximumValueOfConfidenceRange();
    const int min1 = team.playingXI[1]->GetMinimumValueOfConfidenceRange();
    // From max - 3 the gain of 5 stops at max, and the injury then leads to max - 30. Adding the
    // steps first and limiting afterwards would give max - 28.
    EXPECT_EQ(team.playingXI[0]->playerCurrentConfidence,
              static_cast<float>(std::max(min1, max0 - 30)))
        << "each step is held to the range: +5 stops at the top";
    EXPECT_EQ(team.playingXI[1]->playerCurrentConfidence,
              static_cast<float>(std::max(min1, max0 - 3 - 5 - 30)));
    // The cache holds the confidence from before the changes, so its first entry is still max - 3.
    EXPECT_EQ(manager->TRC_Ref->CacheConfidenceDataList.size(), 11u);
    EXPECT_EQ(manager->TRC_Ref->CacheConfidenceDataList[0], max0 - 3);
    EXPECT_EQ(team.playingXI[2]->playerCurrentConfidence, untouched)
        << "a card whose player is missing writes nothing";
    // The copy was injured at level three, yet its unmatched player stays healthy, while the next
    // player takes the injury over.
    EXPECT_EQ(team.playingXI[2]->injuryLevel, PlayerInjuryLevel::NoInjury);
    EXPECT_EQ(team.playingXI[3]->injuryLevel, PlayerInjuryLevel::LevelThree);
    const auto& cards = manager->TRC_Ref->Cards();
    ASSERT_EQ(cards.size(), 11u);
    EXPECT_EQ(cards[0]->ConfidenceChangeText->text, "<color=red>Injured!</color>");
    EXPECT_TRUE(cards[0]->levelThreeInjury->activeSelf());
}

}  // namespace
