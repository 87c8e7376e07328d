#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/AnimationEventRelay.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/BallTypes.h"
#include "game/match/Batsman.h"
#include "game/match/MatchDataLoader.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The contact frame launches the ball only for a stroke the shot window let start: not for a
// feint, nor for a miss.
class BatsmanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        positions.OnAfterDeserialize();
        GameObject* root = GameObject::Create("Match");
        bdm = root->AddComponent<BallDataManager>();
        auto* types = root->AddComponent<BallTypes>();
        types->BallPositionsData = &positions;
        bdm->BallTypes = types;
        auto* routes = root->AddComponent<BallRouteGenerator2>();
        routes->BallTypes = types;
        bdm->BRG2 = routes;
        GameObject* ball = GameObject::Create("Ball");
        bdm->BallRef = ball->AddComponent<BallBezierFollow>();
        routes->BallRef = bdm->BallRef;
        GameObject* figure = GameObject::Create("Batsman");
        animator = figure->AddComponent<engine::Animator>();
        stroke.AnimationClip = {
            .name = "Drive", .length = 1, .events = {{0.3f, MatchDataLoader::CONTACT_EVENT}}};
        stroke.battingStrokes = BattingStrokes::OnDrive;
        stroke.runsToMake = RunsEnum::Two;
        animator->clips = {stroke.AnimationClip,
                           {.name = Batsman::STANCE_CLIP, .length = 2, .loop = true},
                           {.name = Batsman::MISS_CLIP, .length = 0.9f}};
        auto* handler = figure->AddComponent<AnimationHandler>();
        auto* relay = figure->AddComponent<BatsmanAnimationEventRelay>();
        relay->eventName = MatchDataLoader::CONTACT_EVENT;
        batsman = figure->AddComponent<Batsman>();
        batsman->BallRef = bdm->BallRef;
        batsman->BRG2 = routes;
        batsman->animHandler = handler;
        batsman->BatsmanAnimationEventRelayRef = relay;
        bdm->BatsmanRef = batsman;
        routes->BatsmanRef = batsman;
        bdm->Listen();
        batsman->Start();
        // Up carries the stroke as its counter; Down has none and feints with it.
        stroke.ShotDirection = Direction::Up;
        bdm->Start();
        bdm->SetCountersToButtons({&stroke});
        stroke.runsToMake = RunsEnum::Two;
        bdm->DownButtonData.defaultBSD = &stroke;
        for (BallPhase to : {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow})
            bdm->MoveBall(to);
    }
    BallPositionsScriptableObject positions;
    BattingStyleData stroke;
    BallDataManager* bdm = nullptr;
    Batsman* batsman = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(BatsmanTest, AStrokeInsideTheWindowLaunchesTheBallForItsRuns) {
    bdm->SwipeUp();
    EXPECT_EQ(bdm->Phase(), BallPhase::Stroke);
    animator->Advance(1);
    EXPECT_EQ(bdm->Runs, 2);
    EXPECT_EQ(bdm->Phase(), BallPhase::Struck);
    EXPECT_EQ(bdm->BallRef->typeOfRoute, TypeOfRoute::BattingStrokeRoute);
}

// A swipe with no counter is a feint: its swing hits nothing, and it was the one swing of the
// window, so a counter swiped after it plays nothing either.
TEST_F(BatsmanTest, AFeintHitsNothingAndClosesTheWindow) {
    bdm->SwipeDown();
    EXPECT_EQ(bdm->Phase(), BallPhase::MissShot);
    bdm->SwipeUp();
    animator->Advance(1);
    EXPECT_EQ(bdm->Runs, 0);
    EXPECT_EQ(bdm->Phase(), BallPhase::MissShot);
    EXPECT_EQ(bdm->BallRef->typeOfRoute, TypeOfRoute::DeliveryRoute);
}

// A tired batsman's miss on the ball after a stroke: its contact frame hits nothing, not even
// with the last ball's stroke still in his hands.
TEST_F(BatsmanTest, AMissPlaysTheStrokeAndLeavesTheBallFlying) {
    int launches = 0;
    batsman->contact.Add(this, [&](int) { ++launches; });
    bdm->SwipeUp();
    animator->Advance(1);
    ASSERT_EQ(launches, 1);
    bdm->ShowOut();
    for (BallPhase to :
         {BallPhase::RunUp, BallPhase::Delivery, BallPhase::ShotWindow, BallPhase::MissShot})
        ASSERT_TRUE(bdm->MoveBall(to));
    batsman->MissTheShot(&stroke);
    animator->Advance(1);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(bdm->Phase(), BallPhase::MissShot);
}

// A ball that has gone past the bat: from his stance the batsman pokes at it and is beaten; a
// batsman who already swung (a feint, a wrong stroke) goes on with his swing.
TEST_F(BatsmanTest, ABallPastTheBatIsPlayedAndMissedOnlyFromTheStance) {
    animator->Play(Batsman::STANCE_CLIP);
    batsman->PlayAndMiss();
    EXPECT_EQ(animator->CurrentClipName(), Batsman::MISS_CLIP);
    batsman->PlayFeint(&stroke);
    // A tenth of a second in, the swing has begun but has not reached its contact frame, so the
    // clip is still running when the ball goes past.
    animator->Advance(0.1f);
    batsman->PlayAndMiss();
    EXPECT_EQ(animator->CurrentClipName(), "Drive");
    EXPECT_EQ(bdm->Runs, 0);
}

}  // namespace
