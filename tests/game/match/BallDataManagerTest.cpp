#include "engine/app/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/Batsman.h"
#include "game/match/Bowler.h"
#include "game/match/FielderManager.h"
#include "game/match/InningsHud.h"
#include "game/match/QTE_Point.h"
#include "game/match/ShotButtonFace.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/season/MatchEventHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

class BallDataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        GameObject* root = GameObject::Create("Match");
        bdm = root->AddComponent<BallDataManager>();
        lineup = root->AddComponent<TeamLineupManager>();
        bdm->TeamLineupManagerRef = lineup;
        bdm->Listen();
        hud = root->AddComponent<InningsHud>();
        hud->BallCountText = Label("Overs");
        hud->RunCountText = Label("Runs");
        hud->WicketCountText = Label("Wickets");
        hud->OnStrikeName = Label("OnStrike");
        hud->OffStrikeName = Label("OffStrike");
        for (int i = 0; i < 6; ++i)
            hud->RunsPerBallList.emplace_back(Label("Ball" + std::to_string(i)));
        hud->Watch(bdm->InningsChanged);
        bdm->StartInnings(Innings(100, {}));
        for (int i = 0; i < 11; ++i) {
            players.push_back(std::make_unique<InGamePlayer>());
            players.back()->Name = "P" + std::to_string(i + 1);
            lineup->InGamePlayerList.push_back(players.back().get());
        }
        players[0]->playerBattingStatus = PlayerBattingStatus::OnStrike;
        players[1]->playerBattingStatus = PlayerBattingStatus::OffStrike;
        bdm->OnStrikeP_Cache = players[0].get();
    }
    engine::Text* Label(const std::string& name) {
        return GameObject::Create(name)->AddComponent<engine::Text>();
    }
    std::vector<std::string> Strip() const {
        std::vector<std::string> out;
        for (const auto& label : hud->RunsPerBallList)
            out.push_back(label->text);
        return out;
    }
    const Innings& Now() const { return bdm->CurrentInnings(); }
    // A ball is run up and on its way.
    void Bowl() {
        bdm->MoveBall(BallPhase::RunUp);
        bdm->MoveBall(BallPhase::Delivery);
    }

    BallDataManager* bdm = nullptr;
    InningsHud* hud = nullptr;
    TeamLineupManager* lineup = nullptr;
    std::vector<std::unique_ptr<InGamePlayer>> players;
};

// The score bar is a view of the controller's innings: a wicket, a counted ball, the pair.
TEST_F(BallDataManagerTest, TheScoreBarFollowsTheControllersInnings) {
    bdm->UpdateBatsmanNames();
    EXPECT_EQ(hud->OnStrikeName->text, "P1");
    EXPECT_EQ(hud->OffStrikeName->text, "P2");
    Bowl();
    bdm->ShowOut();
    EXPECT_EQ(hud->WicketCountText->text, "1");
    EXPECT_TRUE(bdm->CalculateOverData());
    EXPECT_EQ(hud->BallCountText->text, "OVERS 0.1 / 20");
    EXPECT_EQ(Strip(), (std::vector<std::string>{"W", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Now().Balls(), 1);
    EXPECT_EQ(bdm->BallCount(), 1);
}

// What a scored ball gives its batter: the runs it made, a single no more than one.
TEST_F(BallDataManagerTest, EachScoredBallCreditsItsBatterWithItsRuns) {
    const std::pair<int, int> balls[] = {{1, 1}, {2, 2}, {4, 4}};
    int expected = 0;
    for (auto [runs, credited] : balls) {
        players[0]->playerBattingStatus = PlayerBattingStatus::OnStrike;
        players[1]->playerBattingStatus = PlayerBattingStatus::OffStrike;
        bdm->OnStrikeP_Cache = players[0].get();
        bdm->SetRuns(runs);
        bdm->ShowScoreCard(ScoreType::Runs);
        expected += credited;
        EXPECT_EQ(players[0]->TotalRunsMade, expected) << runs << " runs";
    }
    EXPECT_EQ(Now().Runs(), 7);
}

// A wicket with the innings' last ball is still a wicket to the match's events.
TEST_F(BallDataManagerTest, AWicketWithTheLastBallIsAnnounced) {
    bdm->AutoSimulate_B = true;
    // The scene's start hands in the season's chase; this one is handed in after it.
    engine::Engine::Frame(1.0 / 60);
    Innings innings(100, {});
    innings.SetPair({0, "P1"}, BatterId{1, "P2"});
    for (int ball = 0; ball < 119; ++ball)
        innings.CountBall();
    bdm->StartInnings(innings);
    int outs = 0;
    MatchEventHandler::MatchEvent.Add(
        this, [&](const MatchEventToPlayer& e) { outs += e.Event == MatchEvent::Out ? 1 : 0; });
    Bowl();
    bdm->ShowOut();
    for (int frame = 0; frame < 600 && !bdm->MatchEnded(); ++frame)
        engine::Engine::Frame(1.0 / 60);
    MatchEventHandler::MatchEvent.Remove(this);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_EQ(Now().Wickets(), 1);
    EXPECT_EQ(outs, 1);
}

// The last ball of the innings ends it, won when the target is reached and lost one run short.
struct LastBall {
    const char* what;
    int runs;
    int target;
    bool won;
};

class LastBallTest : public BallDataManagerTest, public testing::WithParamInterface<LastBall> {};

TEST_P(LastBallTest, TheLastBallOfTheInningsEndsItWonOrLost) {
    const LastBall& c = GetParam();
    Innings innings(c.target, {});
    innings.ScoreRuns(c.runs);
    for (int ball = 0; ball < 119; ++ball)
        innings.CountBall();
    bdm->StartInnings(innings);
    EXPECT_FALSE(bdm->CalculateOverData());
    EXPECT_EQ(hud->BallCountText->text, "OVERS 20.0 / 20");
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_EQ(bdm->LastResult(), c.won);
}

const LastBall LAST_BALLS[] = {{"target_reached", 150, 150, true},
                               {"one_run_short", 149, 150, false}};

INSTANTIATE_TEST_SUITE_P(Match, LastBallTest, testing::ValuesIn(LAST_BALLS),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BallDataManagerTest, TheWinTestPlaysOnUntilTheTargetOrTenWickets) {
    Innings innings(100, {});
    innings.ScoreRuns(99);
    for (int i = 0; i < 9; ++i)
        innings.TakeWicket();
    bdm->StartInnings(innings);
    EXPECT_TRUE(bdm->CheckMatchWinStatus());
    EXPECT_FALSE(bdm->MatchEnded());
    Bowl();
    bdm->ShowOut();
    EXPECT_FALSE(bdm->CheckMatchWinStatus());
    EXPECT_TRUE(bdm->MatchEnded());
    EXPECT_FALSE(bdm->LastResult());
    // The innings ends once: a run after it changes nothing.
    Innings late = Now();
    late.ScoreRuns(1);
    bdm->StartInnings(late);
    EXPECT_FALSE(bdm->CheckMatchWinStatus());
    EXPECT_FALSE(bdm->LastResult());
    EXPECT_EQ(Now().Outcome(), InningsOutcome::Lost);
}

TEST_F(BallDataManagerTest, ASingleChangesTheStrikeAndATwoDoesNot) {
    bdm->UpdateBatsmanNames();
    bdm->EventProcessor(2, UpdatePlayerState::None);
    EXPECT_EQ(players[0]->playerBattingStatus, PlayerBattingStatus::OnStrike);
    bdm->EventProcessor(1, UpdatePlayerState::Switch);
    EXPECT_EQ(players[0]->playerBattingStatus, PlayerBattingStatus::OffStrike);
    EXPECT_EQ(players[1]->playerBattingStatus, PlayerBattingStatus::OnStrike);
    EXPECT_EQ(players[0]->TotalRunsMade, 0) << "the change of strike scores nothing of its own";
    EXPECT_EQ(Now().Striker()->batter.name, "P2");
    EXPECT_EQ(Now().NonStriker()->batter.name, "P1");
    EXPECT_EQ(hud->OnStrikeName->text, "P2");
    EXPECT_EQ(hud->OffStrikeName->text, "P1");
    EXPECT_EQ(bdm->OnStrikeP_Cache, players[1].get());
}

TEST_F(BallDataManagerTest, AStrikeChangeWithoutANonStrikerKeepsTheStriker) {
    bdm->UpdateBatsmanNames();
    players[1]->playerBattingStatus = PlayerBattingStatus::Out;
    bdm->SwitchOnStrikeOffStrikePlayers();
    EXPECT_EQ(players[0]->playerBattingStatus, PlayerBattingStatus::OnStrike);
    EXPECT_EQ(Now().Striker()->batter.name, "P1");
    EXPECT_EQ(Now().NonStriker(), nullptr);
    EXPECT_EQ(hud->OffStrikeName->text, "-");
}

TEST_F(BallDataManagerTest, ResultsOfABallAlreadyOutAreIgnored) {
    Bowl();
    bdm->ShowOut();
    EXPECT_EQ(bdm->HowTheBallEnded(), BallEnd::Bowled);
    EXPECT_TRUE(bdm->IsOut());
    bdm->SetRuns(4);
    EXPECT_EQ(bdm->Runs, 0);
    EXPECT_EQ(Now().Wickets(), 1);
    EXPECT_EQ(hud->WicketCountText->text, "1");
}

// What the ball and the fielders tell after the ball has ended changes nothing: the stumps hit
// twice are one wicket, and a catch stands when the ball later carries over the rope.
TEST_F(BallDataManagerTest, ABallEndsOnceWhateverElseItTouches) {
    auto* ball = GameObject::Create("Ball")->AddComponent<BallBezierFollow>();
    auto* side = GameObject::Create("Field")->AddComponent<FielderManager>();
    auto* fielder = GameObject::Create("Fielder")->AddComponent<Fielder>();
    side->Enlist(fielder);
    bdm->BallRef = ball;
    bdm->FM = side;
    bdm->Listen();
    Bowl();
    ball->stumpsHit.Invoke();
    ball->stumpsHit.Invoke();
    EXPECT_EQ(Now().Wickets(), 1);
    EXPECT_EQ(bdm->HowTheBallEnded(), BallEnd::Bowled);
    for (BallPhase to : {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow,
                         BallPhase::Stroke, BallPhase::Struck})
        ASSERT_TRUE(bdm->MoveBall(to));
    fielder->caught.Invoke(*fielder);
    ball->boundaryCrossed.Invoke(true);
    fielder->gathered.Invoke(*fielder);
    EXPECT_EQ(Now().Wickets(), 2);
    EXPECT_EQ(bdm->Runs, 0);
    EXPECT_EQ(bdm->HowTheBallEnded(), BallEnd::Caught);
}

// Four presses take the cycle once round and one step on, which shows that it wraps from 5 to 1
// and then goes to 3 again.
TEST_F(BallDataManagerTest, TheSpeedButtonCyclesThreeFiveOne) {
    bdm->SpeedChangeButton =
        engine::UiFactory::CreateButton(nullptr, {.name = "Speed", .label = "X1"});
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        bdm->ToggleSceneTimeScaleViaButton();
        seen.push_back(
            bdm->SpeedChangeButton->gameObject()->GetComponentInChildren<engine::Text>(true)->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"X3", "X5", "X1", "X3"}));
}

TEST_F(BallDataManagerTest, PauseRemembersTheSpeedAndRestoresIt) {
    // A speed other than 1 is used so that a resume which merely went back to normal speed would
    // fail.
    engine::Time::SetTimeScale(5);
    bdm->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    bdm->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 5);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

// Whatever sets the match's speed while it is paused (a new ball, AUTO, the lineup's continue)
// keeps it paused; the resume then plays at the new speed.
struct SpeedChange {
    const char* what;
    std::function<void(BallDataManager&, TeamLineupManager&)> change;
    float resumed;
};

class PausedSpeedTest : public BallDataManagerTest,
                        public ::testing::WithParamInterface<SpeedChange> {
  protected:
    void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_P(PausedSpeedTest, ASpeedSetWhilePausedWaitsForTheResume) {
    engine::Time::SetTimeScale(1);
    bdm->PauseGame();
    GetParam().change(*bdm, *lineup);
    EXPECT_TRUE(bdm->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    bdm->PauseGame();
    EXPECT_FALSE(bdm->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), GetParam().resumed);
}

const SpeedChange SPEED_CHANGES[] = {
    {"new_ball",
     [](BallDataManager& b, TeamLineupManager&) {
         b.SceneTimeScaleVar = SceneTimeScale::speedUp5;
         b.ThrowBallPreProcessor();
     },
     5},
    {"auto",
     [](BallDataManager& b, TeamLineupManager&) {
         auto* toggle = GameObject::Create("Auto")->AddComponent<engine::Toggle>();
         toggle->SetIsOnWithoutNotify(true);
         b.AutoSimulationButton = toggle;
         b.ToggleAutoSimulationButton();
         b.ThrowBallPreProcessor();
     },
     3},
    {"lineup_continue",
     [](BallDataManager& b, TeamLineupManager& lineup) {
         b.SceneTimeScaleVar = SceneTimeScale::speedUp;
         lineup.Continue();
     },
     3},
};

INSTANTIATE_TEST_SUITE_P(Match, PausedSpeedTest, ::testing::ValuesIn(SPEED_CHANGES),
                         [](const auto& info) { return std::string(info.param.what); });

// Frames of the engine's loop, so routines and their scaled waits run.
void RunFor(float seconds) {
    // The seconds are unscaled: at three times the speed RunFor(2) gives the routines about six
    // seconds, and during a pause none. The float sum can be a frame out, so checks should keep
    // clear of the exact moment.
    for (float t = 0; t < seconds; t += 1.0f / 60)
        engine::Engine::Frame(1.0 / 60);
}

TEST_F(BallDataManagerTest, PauseFreezesAScoreSequenceUntilResumed) {
    bdm->AutoSimulate_B = true;
    // The scene's start: auto-simulation plays at three times the speed.
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(engine::Time::timeScale(), 3);
    bdm->StartInnings(Innings(100, {}));
    bdm->SetRuns(4);
    bdm->ShowScoreCard(ScoreType::Runs);
    EXPECT_EQ(Now().Runs(), 4);
    bdm->PauseGame();
    RunFor(10);
    EXPECT_EQ(bdm->BallCount(), 0);
    bdm->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 3);
    RunFor(2);
    EXPECT_EQ(bdm->BallCount(), 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(BallDataManagerTest, ABoundaryInManualPlayShowsTheUmpireAndSkipEndsItEarly) {
    // The scene's start hands in the season's chase; this one is handed in after it.
    engine::Engine::Frame(1.0 / 60);
    bdm->StartInnings(Innings(100, {}));
    bdm->SkipButton = engine::UiFactory::CreateButton(nullptr, {.name = "Skip"});
    bdm->SkipButton->gameObject()->SetActive(false);
    bdm->SetRuns(6);
    bdm->ShowScoreCard(ScoreType::Runs);
    RunFor(2.9f);
    EXPECT_FALSE(bdm->SkipButton->gameObject()->activeSelf());
    RunFor(0.3f);
    EXPECT_TRUE(bdm->SkipButton->gameObject()->activeSelf());
    bdm->SkipButtonAction();
    EXPECT_FALSE(bdm->SkipButton->gameObject()->activeSelf());
    RunFor(1.2f);
    EXPECT_EQ(bdm->BallCount(), 1);
    EXPECT_EQ(Now().Runs(), 6);
}

// A ball left alone is beaten and, a second later, missed: once, however often the zone tells
// that it has gone by, and the ball is counted once.
TEST_F(BallDataManagerTest, AMissEndsTheBallOnce) {
    engine::Engine::Frame(1.0 / 60);
    bdm->StartInnings(Innings(100, {}));
    Bowl();
    bdm->SetDetectable(true);
    bdm->SetDetectable(false);
    EXPECT_EQ(bdm->Phase(), BallPhase::Beaten);
    RunFor(0.5f);
    bdm->SetDetectable(false);
    RunFor(1.2f);
    EXPECT_EQ(bdm->HowTheBallEnded(), BallEnd::Missed);
    bdm->SetDetectable(false);
    bdm->ShowMiss();
    RunFor(4);
    EXPECT_EQ(bdm->BallCount(), 1);
    EXPECT_EQ(Now().Runs(), 0);
    EXPECT_EQ(Strip(), (std::vector<std::string>{"0", "-", "-", "-", "-", "-"}));
}

// Performance is divided by 25 and rounded up: 25 gives 1 star, 25.5 gives 1.02 and so 2, and only
// 0 gives none.
TEST(StarConversion, PerformanceRoundsUpToQuartersOfAHundred) {
    const std::pair<float, int> cases[] = {{0, 0}, {1, 1}, {25, 1}, {25.5f, 2}, {75, 3}, {100, 4}};
    for (auto [performance, stars] : cases)
        EXPECT_EQ(BallDataManager::PlayerPerformanceToStarConversion(performance), stars);
}

// The counters of a delivery: a roll for the first, and under the safe strategy a single after a
// risky first; red means Out or Four.
class CountersTest : public BallDataManagerTest {
  protected:
    void SetUp() override {
        BallDataManagerTest::SetUp();
        auto* batsman = GameObject::Create("Batsman")->AddComponent<Batsman>();
        bdm->BatsmanRef = batsman;
        bdm->Listen();
        const char* names[] = {"Up",     "Down",    "Left",      "Right",
                               "UpLeft", "UpRight", "DownRight", "DownLeft"};
        engine::Ref<engine::Button>* slots[] = {
            &bdm->UpButton,     &bdm->DownButton,    &bdm->LeftButton,      &bdm->RightButton,
            &bdm->UpLeftButton, &bdm->UpRightButton, &bdm->DownRightButton, &bdm->DownLeftButton};
        for (int i = 0; i < 8; ++i)
            *slots[i] = engine::UiFactory::CreateButton(nullptr, {.name = names[i]});
        bdm->Start();
        for (Direction d : {Direction::Up, Direction::Left, Direction::Right}) {
            strokes.push_back(std::make_unique<BattingStyleData>());
            strokes.back()->ShotDirection = d;
            list.push_back(strokes.back().get());
        }
    }
    std::vector<std::unique_ptr<BattingStyleData>> strokes;
    std::vector<BattingStyleData*> list;
};

TEST_F(CountersTest, ASafeBatsmanGetsASingleAfterARiskyFirstButton) {
    int riskyFirsts = 0;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        engine::Random::InitState(seed);
        bdm->SetCountersToButtons(list);
        RunsEnum first = list[0]->runsToMake;
        bool risky = first == RunsEnum::Out || first == RunsEnum::Four;
        riskyFirsts += risky ? 1 : 0;
        if (risky) {
            EXPECT_EQ(list[1]->runsToMake, RunsEnum::One) << seed;
        }
        for (BattingStyleData* s : list) {
            bool red = s->runsToMake == RunsEnum::Out || s->runsToMake == RunsEnum::Four;
            EXPECT_EQ(s->shotSafetyLevel, red ? ShotSafetyLevel::Unsafe : ShotSafetyLevel::Safe);
            auto button = bdm->Shots().ButtonFor(s->ShotDirection);
            // Dimmed until the shot window opens.
            engine::Color live = red ? ShotControls::LIVE_RISKY : ShotControls::LIVE_SAFE;
            EXPECT_EQ(button->targetGraphic->color, live.WithAlpha(ShotButtonFace::FADED_ALPHA));
        }
        EXPECT_EQ(bdm->LiveButtons().size(), 3u);
    }
    EXPECT_GT(riskyFirsts, 0);
}

TEST_F(CountersTest, TwoCountersOfOneDirectionShareOneButtonAndTheLaterWins) {
    // Two strokes now point up and one right, so three counters light only two buttons.
    list[1]->ShotDirection = Direction::Up;
    bdm->SetCountersToButtons(list);
    EXPECT_EQ(bdm->LiveButtons().size(), 2u);
    EXPECT_EQ(bdm->UpButtonData.bsd, list[1]);
    EXPECT_FALSE(bdm->UpButtonData.useDefaultBSD);
    EXPECT_TRUE(bdm->DownButtonData.useDefaultBSD);
}

TEST_F(CountersTest, SwipesOutsideTheWindowOrUnknownAreIgnored) {
    bdm->SetCountersToButtons(list);
    int shots = 0;
    bdm->myMultiDelegate = [&](BattingStyleData*, bool) { ++shots; };
    Bowl();
    EXPECT_FALSE(bdm->Swipable());
    bdm->OnSwipeHandler("Up");
    bdm->MoveBall(BallPhase::ShotWindow);
    EXPECT_TRUE(bdm->Swipable());
    bdm->OnSwipeHandler("Sideways");
    EXPECT_EQ(shots, 0);
    bdm->OnSwipeHandler("Up");
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(bdm->Swipable());
    EXPECT_EQ(bdm->Phase(), BallPhase::Stroke);
    bdm->OnSwipeHandler("Up");
    EXPECT_EQ(shots, 1);
}

// A press outside the shot window is lost after the window, after the ball has ended and after
// the one stroke of the window: no stroke starts, the ball goes on as it was and the buttons go.
// (A press before the window is early: see the stroke timing table.)
struct OutsideTheWindow {
    const char* what;
    std::function<void(BallDataManager&)> reach;
};

class PressOutsideTheWindowTest : public CountersTest,
                                  public testing::WithParamInterface<OutsideTheWindow> {};

TEST_P(PressOutsideTheWindowTest, APressOutsideTheShotWindowPlaysNothing) {
    list[0]->battingStrokes = BattingStrokes::Pull;
    list[1]->battingStrokes = BattingStrokes::CoverDrive;
    bdm->SetCountersToButtons(list);
    Bowl();
    GetParam().reach(*bdm);
    bdm->ShowButtons(true);
    Batsman* batsman = bdm->BatsmanRef.Get();
    BattingStrokes before = batsman->bs;
    BallPhase phase = bdm->Phase();
    bdm->PressDirection(Direction::Up);
    EXPECT_EQ(batsman->bs, before);
    EXPECT_NE(batsman->bs, BattingStrokes::Pull);
    EXPECT_EQ(bdm->Phase(), phase);
    EXPECT_FALSE(bdm->UpButton->gameObject()->activeSelf());
}

const OutsideTheWindow OUTSIDE_THE_WINDOW[] = {
    {"after_the_window", [](BallDataManager& b) { b.SetDetectable(true), b.SetDetectable(false); }},
    {"bowled", [](BallDataManager& b) { b.ShowOut(); }},
    {"second_stroke",
     [](BallDataManager& b) {
         b.SetDetectable(true);
         b.ShowButtons(true);
         b.PressDirection(Direction::Left);
     }},
};

INSTANTIATE_TEST_SUITE_P(Match, PressOutsideTheWindowTest, testing::ValuesIn(OUTSIDE_THE_WINDOW),
                         [](const auto& info) { return std::string(info.param.what); });

// The timing of a stroke as the striker sees it: the live buttons come up faded with an empty
// cue, the cue fills as the ball closes on the shot window and is full, the buttons lit, once it
// opens, and drains as the ball crosses it; after it the buttons stay, greyed, until the ball is
// given as missed. A press before the window says EARLY and plays nothing; a press after it says
// LATE at once, and the ball let through says LATE after such a press and MISSED after none.
enum class Moment { Release, Halfway, Window, InWindow, AfterWindow };

struct StrokeTimingCase {
    const char* what;
    Moment moment;
    bool press;
    // What the Up button shows at that moment.
    float fill;
    bool lit;
    // The word the press gets at once, and what the press and a miss that follows leave.
    const char* heard;
    const char* word;
    BallPhase phase;
    bool played;
};

class StrokeTimingTest : public CountersTest, public testing::WithParamInterface<StrokeTimingCase> {
  protected:
    // The detection zone's near face is 4 from where the buttons come up.
    static constexpr float FACE_Z = 1;
    static constexpr float BALL_RADIUS = 0.1f;
    static constexpr float START = 4;

    void SetUp() override {
        CountersTest::SetUp();
        GameObject* ball = GameObject::Create("Ball");
        ball->AddComponent<engine::TriggerVolume>()->radius = BALL_RADIUS;
        bdm->BallRef = ball->AddComponent<BallBezierFollow>();
        GameObject* zone = GameObject::Create("DetectionZone");
        auto* volume = zone->AddComponent<engine::TriggerVolume>();
        volume->shape = engine::TriggerShape::Box;
        volume->size = {8, 10, 2 * FACE_Z};
        window = zone->AddComponent<QTE_Point>();
        window->qteType = QTE_Type::DetectButtonsQTE;
        slowMotion = GameObject::Create("SlowZone")->AddComponent<QTE_Point>();
        bdm->QTE_Points = {slowMotion, window};
        bdm->Listen();
        face = bdm->UpButton->gameObject()->AddComponent<ShotButtonFace>();
        face->cue = GameObject::Create("Cue")->AddComponent<engine::Image>();
        face->cueTrack = face->cue->gameObject();
        bdm->StrokeTimingText = Label("StrokeTimingText");
        list[0]->battingStrokes = BattingStrokes::Pull;
        bdm->GetCounters(list);
        Bowl();
        BallAt(START);
        slowMotion->slowMotionEvent.Invoke(0.3f);
    }
    void BallAt(float distance) {
        bdm->BallRef->transform()->SetPosition({0, 0, FACE_Z + BALL_RADIUS + distance});
        static_cast<engine::Component*>(bdm)->Update();
    }
    void Reach(Moment moment) {
        if (moment == Moment::Halfway)
            BallAt(START / 2);
        if (moment >= Moment::Window) {
            BallAt(0);
            window->detectButtonsEvent.Invoke(true);
        }
        // Half of the way through: the zone's depth and the ball's width.
        if (moment == Moment::InWindow)
            BallAt(-(FACE_Z + BALL_RADIUS));
        if (moment == Moment::AfterWindow)
            window->detectButtonsEvent.Invoke(false);
    }
    bool Lit() const { return bdm->UpButton->targetGraphic->color.a == 1; }
    bool Played() const { return bdm->BatsmanRef->bs == BattingStrokes::Pull; }

    QTE_Point* window = nullptr;
    QTE_Point* slowMotion = nullptr;
    ShotButtonFace* face = nullptr;
};

TEST_P(StrokeTimingTest, WhatTheStrikerSeesAndWhatHisPressPlays) {
    const StrokeTimingCase& c = GetParam();
    Reach(c.moment);
    EXPECT_NEAR(face->cue->fillAmount, c.fill, 0.01f);
    EXPECT_EQ(Lit(), c.lit);
    // The button is there to be pressed, with a mouse too, at every moment of the table.
    EXPECT_TRUE(bdm->UpButton->gameObject()->activeSelf());
    if (c.press)
        bdm->PressDirection(Direction::Up);
    EXPECT_EQ(bdm->StrokeTimingText->text, c.heard);
    RunFor(1.2f);
    EXPECT_EQ(bdm->StrokeTimingText->text, c.word);
    EXPECT_EQ(bdm->Phase(), c.phase);
    EXPECT_EQ(Played(), c.played);
}

const StrokeTimingCase STROKE_TIMINGS[] = {
    {"early_as_the_buttons_come", Moment::Release, true, 0, false, "EARLY", "EARLY",
     BallPhase::Delivery, false},
    {"early_halfway", Moment::Halfway, true, 0.5f, false, "EARLY", "EARLY", BallPhase::Delivery,
     false},
    {"in_the_window", Moment::Window, true, 1, true, "", "", BallPhase::Stroke, true},
    {"halfway_through_the_window", Moment::InWindow, true, 0.5f, true, "", "", BallPhase::Stroke,
     true},
    {"late", Moment::AfterWindow, true, 0, false, "LATE", "LATE", BallPhase::Ended, false},
    {"let_through", Moment::AfterWindow, false, 0, false, "", "MISSED", BallPhase::Ended, false},
};

INSTANTIATE_TEST_SUITE_P(Match, StrokeTimingTest, testing::ValuesIn(STROKE_TIMINGS),
                         [](const auto& info) { return std::string(info.param.what); });

// An early press leaves the buttons up, and the press in the window plays the stroke.
TEST_F(StrokeTimingTest, AnEarlyPressCanBeMadeAgainInTheWindow) {
    bdm->PressDirection(Direction::Up);
    EXPECT_TRUE(bdm->UpButton->gameObject()->activeSelf());
    Reach(Moment::Window);
    bdm->PressDirection(Direction::Up);
    EXPECT_EQ(bdm->Phase(), BallPhase::Stroke);
    EXPECT_TRUE(Played());
    EXPECT_EQ(bdm->StrokeTimingText->text, "");
}

// A swipe before the window is early as a press is, and the swipe in the window plays.
TEST_F(StrokeTimingTest, ASwipeBeforeTheWindowSaysEarlyToo) {
    bdm->OnSwipeHandler("Up");
    EXPECT_EQ(bdm->StrokeTimingText->text, "EARLY");
    EXPECT_EQ(bdm->Phase(), BallPhase::Delivery);
    Reach(Moment::Window);
    bdm->OnSwipeHandler("Up");
    EXPECT_EQ(bdm->Phase(), BallPhase::Stroke);
}

// AUTO under the safe strategy: when the delivery's counters are both safe and risky, the
// computer plays a safe one, ball after ball.
TEST_F(CountersTest, AutoOnTheSafeStrategyPlaysOnlySafeStrokes) {
    const BattingStrokes kinds[] = {BattingStrokes::OnDrive, BattingStrokes::Pull,
                                    BattingStrokes::SquareCut};
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->battingStrokes = kinds[i];
    BallDeliveryData delivery;
    delivery.CounterBattingStylesData = list;
    BowlerData bowling;
    bowling.BowlingStyles = {&delivery};
    auto* bowler = GameObject::Create("Bowler")->AddComponent<Bowler>();
    bowler->bowlerData = &bowling;
    bdm->BowlerRef = bowler;
    bdm->BallRef = GameObject::Create("Ball")->AddComponent<BallBezierFollow>();
    bdm->Listen();
    players[0]->playerBattingStratergy = PlayerBattingStratergy::Safe;
    players[0]->Performance = 100;
    Batsman* batsman = bdm->BatsmanRef.Get();
    // A stroke is sent over the rope; a ball left alone is missed.
    auto endBall = [&] {
        if (bdm->MoveBall(BallPhase::Struck)) {
            bdm->BallRef->boundaryCrossed.Invoke(false);
            return;
        }
        bdm->MoveBall(BallPhase::Beaten);
        bdm->ShowMiss();
    };
    int mixed = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        bdm->MoveBall(BallPhase::RunUp);
        bdm->ThrowBall();
        ASSERT_TRUE(bdm->MoveBall(BallPhase::ShotWindow));
        ASSERT_EQ(bdm->Counters().size(), 3u);
        int safe = 0;
        for (BattingStyleData* s : list)
            safe += s->shotSafetyLevel == ShotSafetyLevel::Safe ? 1 : 0;
        if (safe == 0 || safe == 3) {
            endBall();
            continue;
        }
        ++mixed;
        // Fresh every ball, so the struck balls before never tire him.
        players[0]->TotalRunsMade = 0;
        batsman->bs = BattingStrokes::COUNT;
        bdm->AutoBat();
        auto played = std::find_if(list.begin(), list.end(), [&](BattingStyleData* s) {
            return s->battingStrokes == batsman->bs;
        });
        ASSERT_NE(played, list.end()) << seed;
        EXPECT_EQ((*played)->shotSafetyLevel, ShotSafetyLevel::Safe) << seed;
        endBall();
    }
    EXPECT_GT(mixed, 5);
}

// On the desktop a direction key presses the shown button of its direction, diagonals on the
// numpad; a key of a direction without a counter this ball plays nothing, even when an earlier
// ball had one there.
TEST_F(CountersTest, DirectionKeysPressTheLiveButtons) {
    list[0]->ShotDirection = Direction::UpLeft;
    bdm->SetCountersToButtons(list);
    list[0]->ShotDirection = Direction::Up;
    bdm->SetCountersToButtons(list);
    bdm->ShowButtons(true);
    for (BallPhase to : {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow})
        bdm->MoveBall(to);
    auto press = [&](engine::Key key) {
        engine::Input::Reset();
        engine::InputEvent event = engine::InputEvent::Of(engine::InputEventType::KeyDown);
        event.key = key;
        engine::Input::Handle(event);
        static_cast<engine::Component*>(bdm)->Update();
    };
    press(engine::Key::Numpad7);
    EXPECT_EQ(bdm->Phase(), BallPhase::ShotWindow);
    press(engine::Key::Numpad4);
    EXPECT_EQ(bdm->Phase(), BallPhase::Stroke);
    engine::Input::Reset();
}

}  // namespace
