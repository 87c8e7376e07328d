// The developer simulation's match: what each outcome adds, when the match ends and what it reads
// at the end, on a screen with no season and no club.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/simulation/Simulator.h"
#include "game/season/EventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Setting = SimulatorSetting;

// Puts a Simulator on a bare object with just the five labels it writes to, and leaves it with
// NewMatch called. A test then picks its ranges, calls Generate and PlayMatch, and feeds in
// outcomes.
class SimulatorTest : public test_support::FreshEngineTest {
  protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        GameObject* screen = GameObject::Create("Simulator");
        simulator = screen->AddComponent<Simulator>();
        // The loop goes over the addresses of the fields, so each new label is stored in the
        // simulator itself and not in a copy.
        for (engine::Ref<engine::Text>* label :
             {&simulator->parametersText, &simulator->currentScoreText, &simulator->wicketsText,
              &simulator->currentOversText, &simulator->summaryText})
            *label = GameObject::Create("Label", screen)->AddComponent<engine::Text>();
        // Called last, once every label is in place to be written to.
        simulator->NewMatch();
    }

    // Both ranges closed onto their minimum: two overs and a target of 20.
    void TwoOversForTwenty() {
        // The upper limit starts at 5 and each nudge takes off one over: 5 - 3 = 2.
        for (int i = 0; i < 3; ++i)
            simulator->Nudge(Setting::OversMax, -1);
        // The target moves in steps of 5, so eight nudges bring 60 down to 20.
        for (int i = 0; i < 8; ++i)
            simulator->Nudge(Setting::TargetMax, -1);
        // Equal ends leave Generate a single value to draw, which is what makes the expected
        // scores of the tests exact.
        ASSERT_EQ(simulator->Setting(Setting::OversMax), simulator->Setting(Setting::OversMin));
        ASSERT_EQ(simulator->Setting(Setting::TargetMax), simulator->Setting(Setting::TargetMin));
        simulator->Generate();
        simulator->PlayMatch();
    }

    // Set anew for each test in SetUp; the fixture only borrows it and does not delete it.
    Simulator* simulator = nullptr;
};

TEST_F(SimulatorTest, GenerateDrawsInsideTheRangesAndShowsTheParameters) {
    // The draw is random, so it is repeated. The upper limits are exclusive: 5 overs and a target
    // of 60 are never drawn while the ranges are open.
    for (int i = 0; i < 20; ++i) {
        simulator->Generate();
        EXPECT_GE(simulator->Overs(), 2);
        EXPECT_LT(simulator->Overs(), 5);
        EXPECT_GE(simulator->Target(), 20);
        EXPECT_LT(simulator->Target(), 60);
        EXPECT_EQ(simulator->parametersText->text,
                  Simulator::ParametersText(simulator->Overs(), simulator->Target()));
    }
    // Pins the wording itself, since the loop compares the label only with the function's own
    // result.
    EXPECT_EQ(Simulator::ParametersText(4, 35), "<u>Parameters:-</u>\nOvers:- 4\nTarget:- 35\n");
}

TEST_F(SimulatorTest, AMinimumNeverPassesItsMaximum) {
    // Thirty steps from 2 would reach 32, but the limit is 20. The maximum, which began at 5, is
    // carried up with the minimum.
    for (int i = 0; i < 30; ++i)
        simulator->Nudge(Setting::OversMin, 1);
    EXPECT_EQ(simulator->Setting(Setting::OversMin), 20);
    EXPECT_EQ(simulator->Setting(Setting::OversMax), 20);
    // The same from the other side: the falling maximum takes the minimum down with it from 20,
    // and both stop at 5.
    for (int i = 0; i < 30; ++i)
        simulator->Nudge(Setting::TargetMax, -1);
    EXPECT_EQ(simulator->Setting(Setting::TargetMax), 5);
    EXPECT_EQ(simulator->Setting(Setting::TargetMin), 5);
}

// The outcomes to feed in and the state expected after the last of them. Balls may be fewer than
// the events, because some cases go on after the match has ended.
struct MatchCase {
    const char* name;
    std::vector<MatchEvent> events;
    int score;
    int wickets;
    int balls;
    bool ended;
    bool won;
};

class SimulatorMatchTest : public SimulatorTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(SimulatorMatchTest, EachOutcomeCountsABallUntilTheMatchIsOver) {
    TwoOversForTwenty();
    const MatchCase& c = GetParam();
    for (MatchEvent event : c.events)
        simulator->RegisterMatchEvent(event);
    EXPECT_EQ(simulator->Score(), c.score);
    EXPECT_EQ(simulator->Wickets(), c.wickets);
    EXPECT_EQ(simulator->Balls(), c.balls);
    EXPECT_EQ(simulator->Ended(), c.ended);
    EXPECT_EQ(simulator->Won(), c.won);
    EXPECT_EQ(simulator->currentScoreText->text, "Current Score:- " + std::to_string(c.score));
    EXPECT_EQ(simulator->wicketsText->text, "Wickets:- " + std::to_string(c.wickets));
    EXPECT_EQ(simulator->currentOversText->text, Simulator::OversText(c.balls));
    const std::string& summary = simulator->summaryText->text;
    // The result line must be there exactly when the match has ended, so a running match may not
    // show it.
    EXPECT_EQ(summary.find("Won Match- ") != std::string::npos, c.ended);
    if (c.ended) {
        EXPECT_NE(summary.find(std::string("Won Match- ") + (c.won ? "True" : "False")),
                  std::string::npos)
            << summary;
    }
}

using E = MatchEvent;
// The target is 20 and the match lasts 12 balls. Three sixes make 18, so a four wins with 22, and
// a two wins with exactly 20. In the third case the six and the wicket that follow change nothing.
// Thirteen singles stop at 12 runs, a loss, and of twelve wickets the eleventh ends the match with
// a ball to spare.
const MatchCase MATCH_CASES[] = {
    {"RunsAddTheirValue", {E::OneRun, E::TwoRun, E::ZeroRun, E::FourRun}, 7, 0, 4, false, false},
    {"TheTargetWins", {E::SixRun, E::SixRun, E::SixRun, E::FourRun}, 22, 0, 4, true, true},
    {"BallsAfterTheEndAreIgnored",
     {E::SixRun, E::SixRun, E::SixRun, E::TwoRun, E::SixRun, E::Out},
     20,
     0,
     4,
     true,
     true},
    {"TheOversRunOut", std::vector<E>(13, E::OneRun), 12, 0, 12, true, false},
    {"ElevenWicketsEndIt", std::vector<E>(12, E::Out), 0, 11, 11, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimulatorMatchTest, testing::ValuesIn(MATCH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, TheSummaryCountsTheMilestonesAndTheFollowersOfTheBalls) {
    TwoOversForTwenty();
    // The score runs 4, 8, 12, 12, 18, 24, so only the last ball passes 20, and it also completes
    // the over. The zero comes after the third four, so there is one run of three.
    for (E event : {E::FourRun, E::FourRun, E::FourRun, E::ZeroRun, E::SixRun, E::SixRun})
        simulator->RegisterMatchEvent(event);
    ASSERT_TRUE(simulator->Ended());
    const std::string& summary = simulator->summaryText->text;
    for (const char* line : {"Player Performance:- 50\n", "Total Fours :- 3\n",
                             "Total Sixes :- 2\n", "Total 3 Consecutive Fours:- 1\n"})
        EXPECT_NE(summary.find(line), std::string::npos) << line << " in " << summary;
    // Three fours, two sixes and, the over being complete, the run of fours, each weighted by
    // the batsman's 50.
    EXPECT_EQ(simulator->bus->totalFollowersAcquired.InternalNumber(), (3 * 10 + 2 * 20 + 40) * 50);
}

TEST_F(SimulatorTest, ANewMatchStartsFromNothingWithAFreshCount) {
    TwoOversForTwenty();
    // Four sixes make 24 and end the match.
    for (int i = 0; i < 4; ++i)
        simulator->RegisterMatchEvent(E::SixRun);
    ASSERT_TRUE(simulator->Ended());
    simulator->NewMatch();
    simulator->Generate();
    simulator->PlayMatch();
    EXPECT_FALSE(simulator->Ended());
    EXPECT_EQ(simulator->Score(), 0);
    simulator->RegisterMatchEvent(E::FourRun);
    // It would be 28 if the old score had been carried over. Four is also below the lowest target,
    // so the new match is still running.
    EXPECT_EQ(simulator->Score(), 4);
}

}  // namespace
