#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/Fielder.h"
#include "game/match/FielderManager.h"
#include "game/match/StadiumHelper.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec3;

// A controller listening to one fielder, and a ball that runs into him.
class FieldingTest : public test_support::FreshEngineTest {
  protected:
    void Build(Vec3 fielderAt, float reach) {
        bdm = GameObject::Create("Match")->AddComponent<BallDataManager>();
        ballObject = GameObject::Create("Ball");
        ballObject->tag = BallBezierFollow::BALL_TAG;
        auto* volume = ballObject->AddComponent<engine::TriggerVolume>();
        volume->moving = true;
        volume->radius = 0.1f;
        ball = ballObject->AddComponent<BallBezierFollow>();
        bdm->BallRef = ball;
        GameObject* fielderObject = GameObject::Create("Fielder");
        fielderObject->transform()->SetPosition(fielderAt);
        fielderObject->AddComponent<engine::TriggerVolume>()->radius = reach;
        fielder = fielderObject->AddComponent<Fielder>();
        fielder->fs = FielderStratergy::Catch;
        auto* side = GameObject::Create("Field")->AddComponent<FielderManager>();
        side->Enlist(fielder);
        bdm->FM = side;
        bdm->Listen();
    }
    // A ball struck and in the air.
    void Strike() {
        for (BallPhase to : {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow,
                             BallPhase::Stroke, BallPhase::Struck})
            ASSERT_TRUE(bdm->MoveBall(to));
    }
    // The ball moves to a point and the physics step sees where it went.
    void BallTo(Vec3 at) {
        ballObject->transform()->SetPosition(at);
        engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
    }
    const Innings& Now() const { return bdm->CurrentInnings(); }

    BallDataManager* bdm = nullptr;
    GameObject* ballObject = nullptr;
    BallBezierFollow* ball = nullptr;
    Fielder* fielder = nullptr;
};

// A struck ball running into a fielder: caught on its first segment under the catch strategy,
// else gathered, a pending four held to two inside the fieldable range and kept beyond it.
struct Take {
    const char* what;
    Vec3 at;
    int pending;
    int segment;
    FielderStratergy fs;
    int runs;
    int wickets;
};

class FielderTakeTest : public FieldingTest, public testing::WithParamInterface<Take> {};

TEST_P(FielderTakeTest, TheTakeEndsTheBallWithItsScoreOrAWicket) {
    const Take& c = GetParam();
    Build(c.at, 1);
    ball->typeOfRoute = TypeOfRoute::BattingStrokeRoute;
    ball->routeToGo = c.segment;
    fielder->fs = c.fs;
    Strike();
    bdm->SetRuns(c.pending);
    BallTo(c.at + Vec3{0, 1, -5});
    BallTo(c.at + Vec3{0, 1, 0});
    EXPECT_EQ(Now().Runs(), c.runs);
    EXPECT_EQ(Now().Wickets(), c.wickets);
    EXPECT_EQ(bdm->IsOut(), c.wickets == 1);
    EXPECT_EQ(bdm->HowTheBallEnded(), c.wickets == 1 ? BallEnd::Caught : BallEnd::Fielded);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

const Take TAKES[] = {
    {"near_four_held_to_two", {0, 0, 59}, 4, 1, FielderStratergy::Catch, 2, 0},
    {"far_four_kept", {0, 0, 61}, 4, 1, FielderStratergy::Catch, 4, 0},
    {"single", {0, 0, 30}, 1, 1, FielderStratergy::Catch, 1, 0},
    {"two", {0, 0, 20}, 2, 1, FielderStratergy::Catch, 2, 0},
    {"caught_on_the_first_segment", {10, 0, 10}, 4, 0, FielderStratergy::Catch, 0, 1},
    {"ground_shot_never_caught", {10, 0, 10}, 1, 0, FielderStratergy::AvoidOut, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Field, FielderTakeTest, testing::ValuesIn(TAKES),
                         [](const auto& info) { return std::string(info.param.what); });

// A boundary ends the ball: a fielder the ball reaches after it crossed the rope neither catches
// it nor scores its runs a second time, and leaves it flying into the crowd.
class BoundaryFielderTest : public FieldingTest {
  protected:
    void SetUp() override {
        FieldingTest::SetUp();
        GameObject::Create("Ground")->AddComponent<StadiumHelper>()->CirclesToCheckAgainst = {
            {.Point = {0, 0, 0}, .Radius = 70}};
        Build({0, 0, 71}, 2);
        ball->ResetRoute(6, 0.5f, TypeOfRoute::BattingStrokeRoute, 0.7f);
        Strike();
    }
};

TEST_F(BoundaryFielderTest, ABallPastTheBoundaryIsDeadToTheFieldersItTouches) {
    ball->PlaceAt({8, 1, 75});
    engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
    ASSERT_EQ(bdm->HowTheBallEnded(), BallEnd::Boundary);
    ASSERT_EQ(Now().Runs(), 4);
    BallTo({0, 1, 71});
    EXPECT_EQ(Now().Runs(), 4);
    EXPECT_EQ(Now().Wickets(), 0);
    EXPECT_FALSE(bdm->IsOut());
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "nobody took the dead ball";
}

TEST_F(BoundaryFielderTest, TheNextBallIsLiveToTheFieldersAgain) {
    ball->PlaceAt({8, 1, 75});
    engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
    ASSERT_EQ(bdm->HowTheBallEnded(), BallEnd::Boundary);
    Strike();
    ball->routeToGo = 1;
    bdm->SetRuns(1);
    BallTo({0, 1, 65});
    BallTo({0, 1, 71});
    EXPECT_EQ(bdm->HowTheBallEnded(), BallEnd::Fielded);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

}  // namespace
