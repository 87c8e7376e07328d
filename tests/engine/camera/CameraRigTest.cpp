// The rig shows the camera enabled last: the first one it sees is cut to, a later change blends
// from what was shown over the rig's blend time.
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Checks which virtual camera a CameraRig takes its pose from and how that pose changes over time.
// The fixture resets the engine and builds a rig, tests add cameras through Camera, step time with
// Frames, and compare the rig's pose with ExpectShown. The blend time of 0.5 s is 30 frames of
// 1/60 s, so tests can name a point of a blend by its frame.
constexpr double FRAME = 1.0 / 60;
constexpr float BLEND_SECONDS = 0.5f;
constexpr int BLEND_FRAMES = 30;

class CameraRigTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        rig = GameObject::Create("Rig")->AddComponent<CameraRig>();
        rig->blendSeconds = BLEND_SECONDS;
    }
    void TearDown() override { Engine::Reset(); }

    // The object is active when the component is added, so the order of calls is the order in
    // which the cameras are enabled. The look-at point and field of view are set after that, so
    // run a frame before reading the pose.
    static VirtualCamera* Camera(const std::string& name, Vec3 eye, Vec3 lookAt, float fov) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(eye);
        auto* camera = go->AddComponent<VirtualCamera>();
        camera->lookAt = lookAt;
        camera->fieldOfView = fov;
        return camera;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(FRAME);
    }
    void ExpectShown(Vec3 eye, Vec3 target, float fov, float tolerance = 1e-4f) {
        const CameraPose& pose = rig->Pose();
        EXPECT_NEAR(Vec3::Distance(pose.eye, eye), 0, tolerance);
        EXPECT_NEAR(Vec3::Distance(pose.target, target), 0, tolerance);
        EXPECT_NEAR(pose.fieldOfView, fov, tolerance);
    }

    CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, TheCameraEnabledLastIsLive) {
    VirtualCamera* wide = Camera("Wide", {0, 10, -20}, {}, 60);
    VirtualCamera* close = Camera("Close", {0, 2, -4}, {}, 30);
    EXPECT_EQ(rig->LiveCamera(), close);
    wide->gameObject()->SetActive(false);
    wide->gameObject()->SetActive(true);
    EXPECT_EQ(rig->LiveCamera(), wide) << "enabled again, it is the latest";
    wide->SetEnabled(false);
    EXPECT_EQ(rig->LiveCamera(), close) << "the latest of those still enabled";
}

TEST_F(CameraRigTest, TheFirstCameraIsCutTo) {
    Camera("Wide", {0, 10, -20}, {0, 0, 5}, 50);
    Frames(1);
    ExpectShown({0, 10, -20}, {0, 0, 5}, 50);
}

TEST_F(CameraRigTest, ALaterCameraIsBlendedToOverTheBlendTime) {
    Camera("Wide", {0, 10, -20}, {0, 0, 0}, 60);
    Frames(1);
    Camera("Close", {10, 2, 0}, {0, 0, 10}, 30);
    Frames(1);
    const float moved = Vec3::Distance(rig->Pose().eye, {0, 10, -20});
    EXPECT_GT(moved, 0) << "the blend has begun";
    // The eyes are about 23.7 apart, so a linear blend would move about 0.79 in its first of 30
    // frames and fail here.
    EXPECT_LT(moved, 0.1f) << "and eases out of the wide shot";
    // One blend frame has run, and 14 more make 15 of 30, where eye, target and field of view are
    // each halfway.
    Frames(BLEND_FRAMES / 2 - 1);
    ExpectShown({5, 6, -10}, {0, 0, 5}, 45, 1e-3f);
    Frames(BLEND_FRAMES / 2 - 3);
    EXPECT_GT(Vec3::Distance(rig->Pose().eye, {10, 2, 0}), 0.1f) << "not there before its time";
    Frames(3);
    ExpectShown({10, 2, 0}, {0, 0, 10}, 30, 1e-3f);
}

// A camera that follows a ball high above frames it with ground below the horizon when its
// framing is on, and only when it is on.
TEST_F(CameraRigTest, AFollowingCameraFramesItsSubjectWhenItsFramingIsOn) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 40, 0});
    VirtualCamera* camera = Camera("Follower", {0, 14, -30}, {}, 20);
    camera->follow = ball->transform();
    Frames(1);
    EXPECT_EQ(rig->Pose().target, ball->transform()->position()) << "looked straight at";
    camera->framing.enabled = true;
    Frames(1);
    const CameraPose& pose = rig->Pose();
    const Vec3 look = (pose.target - pose.eye).Normalized();
    // Looking straight at the ball means a rise of 26 over 30, a pitch of about 41 degrees. The
    // horizon shows once the pitch is less than half the field of view.
    const float pitch = std::asin(look.y) * RAD2DEG;
    EXPECT_LT(pitch, pose.fieldOfView / 2) << "the horizon is in the picture";
    EXPECT_GT(pose.fieldOfView, 20);
}

}  // namespace
}  // namespace engine
