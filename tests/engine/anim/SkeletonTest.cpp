// Keyframed joint tracks, and a skeleton posed from its animator's clip and blended across a
// cross-fade.
#include "engine/anim/Animator.h"
#include "engine/anim/PoseClip.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::JointTrack;
using engine::PoseClip;

// Covers times before, between, on and past the keys, and a track with no keys at all.
TEST(JointTrackTest, HoldsTheEndsAndInterpolatesBetweenKeys) {
    // Two keys share time 0.6, which makes the joint jump there. At exactly 0.6 the earlier key
    // (50, -20, 0) is expected, while the stretch after it starts from the later key (90, 0, 0):
    // 0.8 is halfway to time 1 and gives (45, 0, 20). At 0.4, halfway from 0.2 to 0.6, the result
    // is (30, -10, 0).
    JointTrack track{
        .joint = "Arm",
        .keys = {{0.2f, {10, 0, 0}}, {0.6f, {50, -20, 0}}, {0.6f, {90, 0, 0}}, {1, {0, 0, 40}}}};
    struct Case {
        float t;
        engine::Vec3 expected;
    };
    // Times 0 and 2 lie outside the keys, so they take the first and last key's angles unchanged.
    for (Case c : {Case{0, {10, 0, 0}}, Case{0.4f, {30, -10, 0}}, Case{0.6f, {50, -20, 0}},
                   Case{0.8f, {45, 0, 20}}, Case{2, {0, 0, 40}}}) {
        engine::Vec3 got = track.Sample(c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.t;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.t;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.t;
    }
    // A track without keys samples as zero.
    EXPECT_FLOAT_EQ(JointTrack{}.Sample(0.5f).x, 0);
}

// Builds one figure whose skeleton reads its clip from the animator beside it and turns a single
// joint, Arm. The clip Wave has no entry in the poses, which the fallback test depends on. The raw
// pointers are set in SetUp and are not freed here.
class SkeletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::GameObject* figure = engine::GameObject::Create("Figure");
        animator = figure->AddComponent<engine::Animator>();
        animator->clips = {{.name = "Swing", .length = 1},
                           {.name = "Stand", .length = 1, .loop = true},
                           {.name = "Wave", .length = 1}};
        skeleton = figure->AddComponent<engine::Skeleton>();
        skeleton->anim = animator;
        arm = engine::GameObject::Create("Arm", figure)->transform();
        skeleton->joints = {{"Arm", arm}};
        // Swing turns Arm about x from 0 to 100 degrees over its one second, so the angle is 100
        // times the clip's time. Stand has a single key and so holds 50 at any time.
        skeleton->poses = std::make_shared<std::vector<PoseClip>>(std::vector<PoseClip>{
            {.clip = "Swing",
             .tracks = {{.joint = "Arm", .keys = {{0, {0, 0, 0}}, {1, {100, 0, 0}}}}}},
            {.clip = "Stand", .tracks = {{.joint = "Arm", .keys = {{0, {50, 0, 0}}}}}}});
    }
    engine::Animator* animator = nullptr;
    engine::Skeleton* skeleton = nullptr;
    engine::Transform* arm = nullptr;
};

TEST_F(SkeletonTest, PosesTheJointsFromTheClipAndBlendsAcrossAFade) {
    animator->Play("Swing");
    animator->Advance(0.5f);
    // LateUpdate writes the pose into the joint's transform, which is why the angle is read from
    // arm here. The later checks ask JointAngles directly and need no LateUpdate.
    skeleton->LateUpdate();
    EXPECT_NEAR(arm->localEulerAngles().x, 50, 1e-3f);
    animator->Advance(0.5f);
    // The swing does not loop and has played its full second, so the fade starts from its last
    // angle, 100. After 0.25 of a one-second fade the angle is 100 + 0.25 * (50 - 100) = 87.5.
    animator->CrossFade("Stand", 1);
    animator->Advance(0.25f);
    // A quarter of the way from the swing's end (100) to the stand (50).
    EXPECT_NEAR(skeleton->JointAngles("Arm").x, 87.5f, 1e-3f);
    // This brings the fade to 1.25 seconds, past its length, so only Stand is left.
    animator->Advance(1);
    EXPECT_NEAR(skeleton->JointAngles("Arm").x, 50, 1e-3f);
}

// An unseen figure is left at rest by the frame loop; asking for a joint poses it then.
TEST_F(SkeletonTest, AnUnseenFigureIsPosedOnlyWhenAJointIsAskedFor) {
    skeleton->unseen = true;
    animator->Play("Swing");
    animator->Advance(0.5f);
    skeleton->LateUpdate();
    // A rotation whose w is 1 is no rotation at all, so LateUpdate has not touched the joint.
    EXPECT_FLOAT_EQ(arm->localRotation().w, 1);
    EXPECT_EQ(skeleton->PosesOnRead(), 0);
    EXPECT_EQ(skeleton->Joint("Arm"), arm);
    EXPECT_NEAR(arm->localEulerAngles().x, 50, 1e-3f);
    // The single Joint call above did the posing, and the counter records it.
    EXPECT_EQ(skeleton->PosesOnRead(), 1);
    EXPECT_EQ(skeleton->Joint("Leg"), nullptr);
}

TEST_F(SkeletonTest, AClipWithoutAPoseShowsTheFallbackOrTheRestPose) {
    // Wave plays but no pose names it, so with no fallback set yet the joint reads as zero.
    animator->Play("Wave");
    EXPECT_FLOAT_EQ(skeleton->JointAngles("Arm").x, 0);
    // Setting the fallback is enough for the next read to use it; the clip is not played again.
    skeleton->fallbackPose = "Stand";
    EXPECT_FLOAT_EQ(skeleton->JointAngles("Arm").x, 50);
    // A joint that no track names reads as zero, even with a fallback in use.
    EXPECT_FLOAT_EQ(skeleton->JointAngles("Leg").x, 0);
}

}  // namespace

namespace {

// Keeps the base fixture's figure and clips but replaces its poses, so SkeletonTest::SetUp has to
// run first to create the skeleton.
class PoseVariantTest : public SkeletonTest {
  protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        // The second triple in a key is an offset to the joint's place. Swing has a plain and a
        // flagged pose, Stand only a plain one, and Wave only a flagged one.
        skeleton->poses = std::make_shared<std::vector<PoseClip>>(std::vector<PoseClip>{
            {.clip = "Swing", .tracks = {{.joint = "Arm", .keys = {{0, {10, 0, 0}}}}}},
            {.clip = "Swing",
             .when = "Low",
             .tracks = {{.joint = "Arm", .keys = {{0, {-40, 0, 0}, {0, -0.5f, 0}}}}}},
            {.clip = "Stand",
             .tracks = {{.joint = "Arm", .keys = {{0, {350, 0, 0}, {0, 0.25f, 0}}}}}},
            {.clip = "Wave", .when = "Low", .tracks = {{.joint = "Arm", .keys = {{0, {7, 0, 0}}}}}},
        });
    }
};

// A pose tied to a flag stands in for the clip's plain pose while the flag is set.
TEST_F(PoseVariantTest, AFlaggedPoseStandsInWhileItsFlagIsSet) {
    struct Case {
        const char* clip;
        bool low;
        float degrees;
    };
    // With the flag clear, Wave has no pose that applies and no fallback, so it reads 0 and not 7.
    for (Case c : {Case{"Swing", false, 10}, Case{"Swing", true, -40}, Case{"Wave", false, 0},
                   Case{"Wave", true, 7}}) {
        animator->SetBool("Low", c.low);
        animator->Play(c.clip);
        EXPECT_FLOAT_EQ(skeleton->JointAngles("Arm").x, c.degrees) << c.clip << " " << c.low;
    }
}

TEST_F(PoseVariantTest, AJointIsMovedFromItsRestPlaceByThePosesOffset) {
    // The rest place is set before the first posing, and the offsets count from it.
    arm->SetLocalPosition({0.3f, 1.4f, 0});
    animator->SetBool("Low", true);
    animator->Play("Swing");
    skeleton->LateUpdate();
    EXPECT_NEAR(arm->localPosition().y, 0.9f, 1e-5f);
    // Low is still set, but Stand has no flagged pose and uses its plain one. Offsets start from
    // the rest place each time: 1.4 - 0.5 = 0.9, then 1.4 + 0.25 = 1.65. Adding to the previous
    // pose would give 1.15.
    animator->Play("Stand");
    skeleton->LateUpdate();
    EXPECT_NEAR(arm->localPosition().y, 1.65f, 1e-5f);
    EXPECT_NEAR(arm->localPosition().x, 0.3f, 1e-5f);
}

// 350 degrees and -10 are one angle: the fade between them turns the short way.
TEST_F(PoseVariantTest, AFadeTurnsTheShortWayRound) {
    // Low is not set here, so Swing stands at 10 degrees. Halfway to 350, taken as -10, is 0,
    // where a plain average would give 180. The offset goes from none to 0.25 and is 0.125 at the
    // half.
    animator->Play("Swing");
    animator->CrossFade("Stand", 1);
    animator->Advance(0.5f);
    EXPECT_NEAR(skeleton->JointAngles("Arm").x, 0, 1e-3f);
    EXPECT_NEAR(skeleton->JointOffset("Arm").y, 0.125f, 1e-4f);
}

}  // namespace
