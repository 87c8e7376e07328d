/*
 * Checks who bats next, and when an innings is over, on bare match players without building the
 * window. A lineup manager and a ball data manager sit on one object and are joined by hand; each
 * test sets the players' statuses or the chase directly, calls one step of the manager and reads
 * back the statuses, the order or the result. The players are owned by the fixture, while the
 * manager's list holds plain pointers to them, so reordering that list leaves the fixture's own
 * numbering as it was. The last test uses a single card to reach the boost, treatment and strategy
 * actions.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/test/UiDriver.h"
#include "game/match/BallDataManager.h"
#include "game/screens/team/TeamLineupManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = PlayerBattingStatus;

class LineupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The engine is reset before anything is created, so objects left by an earlier test
        // cannot mix with these.
        engine::Engine::Reset();
        auto* root = engine::GameObject::Create("Lineup");
        lineup = root->AddComponent<TeamLineupManager>();
        bdm = root->AddComponent<BallDataManager>();
        // The reference is set first and Listen is called after it. The tests that expect the
        // match to end after UpdateTeamLineup rely on the two being joined here.
        bdm->TeamLineupManagerRef = lineup;
        bdm->Listen();
        // players[i] is P(i+1) for the whole test, whatever happens to the order of
        // InGamePlayerList, so the checks can name a player by his index here.
        for (int i = 0; i < 11; ++i) {
            players.push_back(std::make_unique<InGamePlayer>());
            players.back()->Name = "P" + std::to_string(i + 1);
            lineup->InGamePlayerList.push_back(players.back().get());
        }
        players[0]->playerBattingStatus = S::OnStrike;
        players[1]->playerBattingStatus = S::OffStrike;
    }
    // The chase so far: a target, runs and wickets.
    void Chase(int target, int runs, int wickets) {
        // The innings is scored before it is handed over, so the manager starts with it already
        // under way: Chase(50, 10, 2) is 10 for 2 in pursuit of 50.
        Innings innings(target, {});
        innings.ScoreRuns(runs);
        for (int i = 0; i < wickets; ++i)
            innings.TakeWicket();
        bdm->StartInnings(innings);
    }
    std::string Order() const {
        std::string out;
        for (InGamePlayer* p : lineup->InGamePlayerList)
            out += p->Name + " ";
        return out;
    }
    TeamLineupManager* lineup = nullptr;
    BallDataManager* bdm = nullptr;
    std::vector<std::unique_ptr<InGamePlayer>> players;
};

TEST_F(LineupTest, BeforeTheFirstWicketTheTopTwoOfTheOrderBat) {
    auto& list = lineup->InGamePlayerList;
    // The rotation lifts P5 to the front and moves the four before him down one: P5 P1 P2 P3 P4 P6
    // and so on. P1 therefore goes from striker to non-striker, and P2 loses his place in the
    // pair.
    std::rotate(list.begin(), list.begin() + 4, list.begin() + 5);
    lineup->UpdateTeamLineup();
    EXPECT_EQ(players[4]->playerBattingStatus, S::OnStrike);
    EXPECT_EQ(players[0]->playerBattingStatus, S::OffStrike);
    EXPECT_EQ(players[1]->playerBattingStatus, S::OffField);
}

TEST_F(LineupTest, AfterAWicketTheNextWaitingPlayerComesInAndTheNonStrikerStays) {
    players[0]->playerBattingStatus = S::Out;
    // P7 now stands third in the order, so he and not P3 is the next one waiting. He takes the
    // first place from P1, who is out, and P2 keeps the second.
    std::swap(lineup->InGamePlayerList[2], lineup->InGamePlayerList[6]);
    // The flag is set by hand in each test here that updates the lineup after a wicket; the test
    // before the first wicket leaves it alone.
    lineup->BlockOffStrikePlayer_B = true;
    lineup->UpdateTeamLineup();
    EXPECT_EQ(players[6]->playerBattingStatus, S::OnStrike);
    EXPECT_EQ(players[1]->playerBattingStatus, S::OffStrike);
    EXPECT_EQ(lineup->InGamePlayerList[0], players[6].get());
    EXPECT_EQ(lineup->InGamePlayerList[1], players[1].get());
}

TEST_F(LineupTest, WithNobodyLeftTheWindowClosesAndTheMatchIsSettled) {
    for (auto& p : players)
        p->playerBattingStatus = S::Out;
    // P2 is the last man in, with no partner left. The score of 0 is short of the target of 200,
    // hence the false result.
    players[1]->playerBattingStatus = S::OffStrike;
    Chase(200, 0, 10);
    lineup->BlockOffStrikePlayer_B = true;
    lineup->UpdateTeamLineup();
    EXPECT_FALSE(lineup->IsOpen());
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_FALSE(bdm->LastResult());
}

// A side of fewer than eleven runs out of batsmen before ten wickets: the innings still ends
// rather than waiting for a batsman who does not exist.
TEST_F(LineupTest, ASideShortOfElevenIsAllOutWhenNobodyIsLeft) {
    // Only the pointers in the manager's list are cut to four; the fixture still owns all eleven
    // players. With P1, P3 and P4 out, three wickets finish this side.
    lineup->InGamePlayerList.resize(4);
    for (int i = 0; i < 4; ++i)
        players[i]->playerBattingStatus = S::Out;
    players[1]->playerBattingStatus = S::OffStrike;
    Chase(200, 0, 3);
    lineup->BlockOffStrikePlayer_B = true;
    lineup->UpdateTeamLineup();
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_FALSE(bdm->LastResult());
}

TEST_F(LineupTest, ContinuingWithoutAPairEndsTheInnings) {
    for (auto& p : players)
        p->playerBattingStatus = S::Out;
    // There is no call to UpdateTeamLineup here: looking for the two batsmen's names and finding
    // no pair is enough to end the innings, at 10 for 2.
    Chase(50, 10, 2);
    bdm->UpdateBatsmanNames();
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_FALSE(bdm->LastResult());
}

TEST_F(LineupTest, BoostsAndTreatmentAndStrategyWorkOnTheMatchCopy) {
    auto* card = engine::GameObject::Create("Card")->AddComponent<TeamLineupElement>();
    InGamePlayer& p = *players[3];
    card->data = &p;
    p.Confidence = 30;
    p.MaxConfidenceRef = 40;
    lineup->OpenBoostConfidencePanel(card);
    // The boost stops at the player's maximum: 30 + 25 would be 55, but MaxConfidenceRef is 40.
    lineup->BoostConfidenceButton(25);
    EXPECT_EQ(p.Confidence, 40);

    lineup->TreatInjuryPanel = engine::GameObject::Create("Treat");
    lineup->TreatInjuryPanel->SetActive(false);
    // The player is still fit, so the request is ignored and the panel stays hidden. Once he has
    // an injury the same call opens it.
    lineup->OpenTreatInjuryPanel(card);
    EXPECT_FALSE(lineup->TreatInjuryPanel->activeSelf());
    p.InjuryLevel = PlayerInjuryLevel::LevelTwo;
    lineup->OpenTreatInjuryPanel(card);
    EXPECT_TRUE(lineup->TreatInjuryPanel->activeSelf());
    // One treatment heals completely, from LevelTwo straight to NoInjury and not down by one
    // level.
    lineup->TreatInjuryButton();
    EXPECT_EQ(p.InjuryLevel, PlayerInjuryLevel::NoInjury);
    // It shrinks away before it hides.
    engine::test::UiDriver driver;
    // The extra 0.05 s takes the clock safely past the end of the shrinking, after which the panel
    // must be inactive.
    driver.RunSeconds(TeamLineupManager::PANEL_SCALE_SECONDS + 0.05);
    EXPECT_FALSE(lineup->TreatInjuryPanel->activeSelf());

    // The strategy has two values, so the second toggle brings the player back to Safe.
    lineup->TogglePlayerBattingStratergy(card);
    EXPECT_EQ(p.playerBattingStratergy, PlayerBattingStratergy::Aggressive);
    lineup->TogglePlayerBattingStratergy(card);
    EXPECT_EQ(p.playerBattingStratergy, PlayerBattingStratergy::Safe);
}

}  // namespace
