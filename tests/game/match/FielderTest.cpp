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

// A struck ball running into a fielder: caught on its first segment under the catch strategy,
// else gathered, a pending four held to two inside the fieldable range and kept beyond it.
class FielderTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }

    int Gather(Vec3 fielderAt, int pending, int segment, FielderStratergy fs) {
        engine::Engine::Reset();
        bdm = GameObject::Create("Match")->AddComponent<BallDataManager>();
        GameObject* ballObject = GameObject::Create("Ball");
        ballObject->tag = BallBezierFollow::BALL_TAG;
        ballObject->transform()->SetPosition(fielderAt + Vec3{0, 1, -5});
        auto* volume = ballObject->AddComponent<engine::TriggerVolume>();
        volume->moving = true;
        volume->radius = 0.1f;
        auto* ball = ballObject->AddComponent<BallBezierFollow>();
        ball->typeOfRoute = TypeOfRoute::BattingStrokeRoute;
        ball->routeToGo = segment;
        bdm->BallRef = ball;
        GameObject* fielderObject = GameObject::Create("Fielder");
        fielderObject->transform()->SetPosition(fielderAt);
        fielderObject->AddComponent<engine::TriggerVolume>()->radius = 1;
        fielder = fielderObject->AddComponent<Fielder>();
        fielder->fs = fs;
        Field(*fielder);
        bdm->SetRuns(pending);
        engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
        ballObject->transform()->SetPosition(fielderAt + Vec3{0, 1, 0});
        engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
        return bdm->CurrentInnings().Runs();
    }
    // The fielder joins the side the controller listens to, with a ball struck and in the air.
    void Field(Fielder& f) {
        auto* side = GameObject::Create("Field")->AddComponent<FielderManager>();
        side->Enlist(&f);
        bdm->FM = side;
        bdm->Listen();
        for (BallPhase to : {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow,
                             BallPhase::Stroke, BallPhase::Struck})
            bdm->MoveBall(to);
    }
    BallDataManager* bdm = nullptr;
    Fielder* fielder = nullptr;
};

TEST_F(FielderTest, AGatherScoresThePendingRunsAndHoldsANearFourToTwo) {
    struct Case {
        Vec3 at;
        int pending;
        int scored;
    };
    const Case cases[] = {
        {{0, 0, 59}, 4, 2}, {{0, 0, 61}, 4, 4}, {{0, 0, 30}, 1, 1}, {{0, 0, 20}, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Gather(c.at, c.pending, 1, FielderStratergy::Catch), c.scored) << c.at.z;
        EXPECT_EQ(bdm->CurrentInnings().Wickets(), 0);
        EXPECT_FALSE(bdm->BallRef->gameObject()->activeSelf());
    }
}

TEST_F(FielderTest, ABallStillOnItsFirstSegmentIsCaughtOnlyUnderTheCatchStrategy) {
    Gather({10, 0, 10}, 4, 0, FielderStratergy::Catch);
    EXPECT_EQ(bdm->CurrentInnings().Wickets(), 1);
    EXPECT_TRUE(bdm->IsOut());
    Gather({10, 0, 10}, 1, 0, FielderStratergy::AvoidOut);
    EXPECT_EQ(bdm->CurrentInnings().Wickets(), 0);
    EXPECT_EQ(bdm->CurrentInnings().Runs(), 1);
}

// A boundary ends the ball: a fielder the ball reaches after it crossed the rope neither catches
// it nor scores its runs a second time.
TEST_F(FielderTest, ABallPastTheBoundaryIsDeadToTheFieldersItTouches) {
    engine::Engine::Reset();
    GameObject::Create("Ground")->AddComponent<StadiumHelper>()->CirclesToCheckAgainst = {
        {.Point = {0, 0, 0}, .Radius = 70}};
    bdm = GameObject::Create("Match")->AddComponent<BallDataManager>();
    GameObject* ballObject = GameObject::Create("Ball");
    ballObject->tag = BallBezierFollow::BALL_TAG;
    auto* volume = ballObject->AddComponent<engine::TriggerVolume>();
    volume->moving = true;
    volume->radius = 0.1f;
    auto* ball = ballObject->AddComponent<BallBezierFollow>();
    bdm->BallRef = ball;
    ball->ResetRoute(6, 0.5f, TypeOfRoute::BattingStrokeRoute, 0.7f);
    GameObject* fielderObject = GameObject::Create("Fielder");
    fielderObject->transform()->SetPosition({0, 0, 71});
    fielderObject->AddComponent<engine::TriggerVolume>()->radius = 2;
    fielder = fielderObject->AddComponent<Fielder>();
    fielder->fs = FielderStratergy::Catch;
    Field(*fielder);
    ball->PlaceAt({8, 1, 75});
    engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
    ASSERT_TRUE(ball->BoundaryScored());
    ASSERT_EQ(bdm->CurrentInnings().Runs(), 4);
    ballObject->transform()->SetPosition({0, 1, 71});
    engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME);
    EXPECT_EQ(bdm->CurrentInnings().Runs(), 4);
    EXPECT_EQ(bdm->CurrentInnings().Wickets(), 0);
    EXPECT_FALSE(bdm->IsOut());
    ball->ResetRoute(6, 0.5f, TypeOfRoute::BattingStrokeRoute, 0.7f);
    EXPECT_FALSE(ball->BoundaryScored()) << "the next flight is live again";
}

}  // namespace
