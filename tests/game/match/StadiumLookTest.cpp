// The ground's moving parts: the crowd's flipbook, bails knocked off by a delivery, effects that
// remove themselves.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/AutoDestruction.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/FlyingBails.h"
#include "game/match/UVAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// Runs whole frames until their sum reaches `seconds`, so the time played can pass it by about one
// frame. Tests leave margins wider than that around the moments they check.
void Play(double seconds, double frame = 1.0 / 60) {
    for (double t = 0; t < seconds; t += frame)
        engine::Engine::Frame(frame);
}

// Builds one crowd object per test. The engine is reset before the object is made, so nothing left
// by an earlier test runs along with it.
class CrowdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        GameObject* go = GameObject::Create("Crowd");
        renderer = go->AddComponent<engine::MeshRenderer>();
        crowd = go->AddComponent<UVAnimation>();
        // Equal bounds leave one possible start delay, half a second, which lets the tests count
        // on when the flipbook begins.
        crowd->minStartDelay = crowd->maxStartDelay = 0.5f;
        crowd->timeBetweenFrames = 0.1f;
    }
    // The offsets shown, one a frame, for `seconds`.
    std::vector<Vec2> Watch(double seconds) {
        std::vector<Vec2> shown;
        // The step of 0.01 s is a tenth of the 0.1 s a cell is shown, so no cell can pass between
        // two looks.
        for (double t = 0; t < seconds; t += 0.01) {
            engine::Engine::Frame(0.01);
            // An offset is added only when it differs from the last one added. The result is
            // therefore a list of changes: a sheet that stays still gives one entry however long
            // it is watched.
            if (shown.empty() || shown.back().x != renderer->textureOffset.x ||
                shown.back().y != renderer->textureOffset.y)
                shown.push_back(renderer->textureOffset);
        }
        return shown;
    }
    engine::MeshRenderer* renderer = nullptr;
    UVAnimation* crowd = nullptr;
};

TEST_F(CrowdTest, StepsThroughEachCellRowByRowAndStartsAgain) {
    crowd->textureMatrix = {2, 2};
    std::vector<Vec2> shown = Watch(2.5);
    // Stops here when too few offsets were seen, because the loop below reads the first five
    // entries without checking the size.
    ASSERT_GE(shown.size(), 6u);
    // With two columns and two rows, a column moves x by 1/2 and a row moves y by -1/2. Both
    // columns of a row come before the next row, and the fifth entry is the return to the first
    // cell.
    std::vector<Vec2> cycle = {{0, 0}, {0.5f, 0}, {0, -0.5f}, {0.5f, -0.5f}, {0, 0}};
    for (size_t i = 0; i < cycle.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i].x, cycle[i].x) << i;
        EXPECT_FLOAT_EQ(shown[i].y, cycle[i].y) << i;
    }
}

class EmptySheetTest : public CrowdTest, public testing::WithParamInterface<Vec2> {};

TEST_P(EmptySheetTest, ASheetWithNoRowsOrColumnsStaysStillAndNeverHangs) {
    crowd->textureMatrix = GetParam();
    std::vector<Vec2> shown = Watch(2);
    // One entry means the offset never changed in two seconds, well past the start delay. The two
    // checks below add that it stayed at the origin.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(renderer->textureOffset.x, 0);
    EXPECT_FLOAT_EQ(renderer->textureOffset.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Crowd, EmptySheetTest, testing::Values(Vec2{4, 0}, Vec2{0, 3}, Vec2{0, 0}),
                         [](const auto& info) {
                             // The casts matter: a float turned into text would hold a decimal
                             // point, which is not allowed in a test name. The cases become 4x0,
                             // 0x3 and 0x0.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST_F(CrowdTest, ClearingTheFlagStopsTheFlipbookAndSettingItStartsOneAgain) {
    crowd->textureMatrix = {4, 1};
    // Half a second goes to the start delay, so the flipbook has been turning for about a second
    // when it is stopped.
    Watch(1.5);
    crowd->animateCrowd = false;
    // Leaves two cell times for the running flipbook to notice the cleared flag. The held offset
    // is read only after that, so a last step cannot spoil the comparison.
    Watch(0.2);
    EXPECT_FALSE(crowd->animate);
    Vec2 held = renderer->textureOffset;
    EXPECT_EQ(Watch(1).size(), 1u);
    EXPECT_FLOAT_EQ(renderer->textureOffset.x, held.x);
    crowd->animateCrowd = true;
    // Even if the half-second delay applies again, about a second remains, enough for some ten
    // cells. More than three changes shows that it is running, not just that it moved once.
    EXPECT_GT(Watch(1.5).size(), 3u);
    EXPECT_TRUE(crowd->animate);
}

class AutoDestructionTest : public test_support::FreshEngineTest {};

TEST_F(AutoDestructionTest, TheObjectGoesAfterItsDuration) {
    GameObject* effect = GameObject::Create("Dust");
    effect->AddComponent<AutoDestruction>()->Duration = 1.5f;
    // The object is looked for at about 1.4 s and again at about 1.6 s, on either side of its 1.5
    // s. Each margin of 0.1 s is several frames wide.
    Play(1.4);
    EXPECT_NE(engine::FindObjectOfType<AutoDestruction>(), nullptr);
    Play(0.2);
    EXPECT_EQ(engine::FindObjectOfType<AutoDestruction>(), nullptr);
}

// Sets up stumps at the origin with the bails as their child, and a ball four units away along z.
// The frames played at the end of the set-up let the components start, so the bails must be handed
// to `flying` before them.
class BailsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        GameObject* stumps = GameObject::Create("Stumps");
        auto* volume = stumps->AddComponent<engine::TriggerVolume>();
        volume->shape = engine::TriggerShape::Box;
        // Centre 0.38 and height 0.76 make the box reach from y 0 to 0.76. The bails at 0.73 sit
        // just under its top, and a ball at height 0.4 goes through its middle.
        volume->center = {0, 0.38f, 0};
        volume->size = {0.24f, 0.76f, 0.1f};
        GameObject* bailsObject = GameObject::Create("Bails", stumps);
        bailsObject->transform()->SetLocalPosition({0, 0.73f, 0});
        bails = bailsObject->transform();
        flying = stumps->AddComponent<FlyingBails>();
        flying->bails = bails;
        GameObject* ballObject = GameObject::Create("Ball");
        ballObject->tag = BallBezierFollow::BALL_TAG;
        auto* ballVolume = ballObject->AddComponent<engine::TriggerVolume>();
        ballVolume->radius = 0.11f;
        ballVolume->moving = true;
        ball = ballObject->AddComponent<BallBezierFollow>();
        ball->PlaceAt({0, 0.4f, 4});
        Play(0.05);
    }
    // Sends the ball straight through the stumps.
    void Fly(TypeOfRoute route) {
        // The three points lie on one line at height 0.4, from z 4 through the stumps at z 0 to z
        // -4. The path is the same for every kind of route, so only `route` can make the outcome
        // differ.
        ball->routes = {Route2{{engine::Vec3{0, 0.4f, 4}, {0, 0.4f, 0}, {0, 0.4f, -4}}}};
        ball->ResetRoute(1, 0.5f, route, 0.7f);
        ball->StartCache(0);
        Play(1.2);
    }
    engine::Transform* bails = nullptr;
    FlyingBails* flying = nullptr;
    BallBezierFollow* ball = nullptr;
};

struct Knock {
    TypeOfRoute route;
    bool knocked;
};

class KnockTest : public BailsTest, public testing::WithParamInterface<Knock> {};

TEST_P(KnockTest, OnlyADeliveryKnocksTheBailsOff) {
    Fly(GetParam().route);
    // The outcome is checked twice: by the state of the component and by where the bails are.
    // Knocked bails must have moved more than 0.1 along -z, the way the ball travels.
    EXPECT_EQ(flying->Flying(), GetParam().knocked);
    EXPECT_EQ(bails->localPosition().z < -0.1f, GetParam().knocked);
}

INSTANTIATE_TEST_SUITE_P(Bails, KnockTest,
                         testing::Values(Knock{TypeOfRoute::DeliveryRoute, true},
                                         Knock{TypeOfRoute::FielderRoute, false},
                                         Knock{TypeOfRoute::BattingStrokeRoute, false}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.route));
                         });

TEST_F(BailsTest, KnockedBailsFlyFallAndAreBackForTheNextBall) {
    // Knocks the bails directly, without a ball, so the times below count from a known moment.
    flying->Knock();
    Play(0.2);
    // After 0.2 s the bails are above 0.9, higher than their rest at 0.73, and already behind the
    // stumps.
    EXPECT_GT(bails->localPosition().y, 0.9f);
    EXPECT_LT(bails->localPosition().z, -0.2f);
    Play(1.2);
    EXPECT_LT(bails->localPosition().y, 0.1f);
    // Brings the total to about 3.4 s, by which time the flight is over and the bails are back at
    // their exact resting place.
    Play(2);
    EXPECT_FALSE(flying->Flying());
    EXPECT_FLOAT_EQ(bails->localPosition().y, 0.73f);
    EXPECT_FLOAT_EQ(bails->localPosition().z, 0);
}

}  // namespace
