// Framing a followed subject: wherever it is and whatever the window's shape, the picture shows
// it inside the safe frame with ground below the horizon and something above it; a lens that
// already does so is left alone.
#include "engine/camera/CameraFraming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Allowance for float rounding, used alike for screen coordinates, picture shares and degrees.
constexpr float SLACK = 1e-3f;

// One framing problem: the eye, the subject, the lens asked for in degrees, and the picture's
// width over its height, so 0.5625 is a tall window and 3 a wide one.
struct Shot {
    std::string name;
    Vec3 eye;
    Vec3 subject;
    float fieldOfView;
    float aspect;
};

// GoogleTest prints a failing parameter with this operator, so the name appears instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Shot& shot) {
    return out << shot.name;
}

// Where the pose shows a point, in normalised device coordinates, and whether it is in front.
struct Shown {
    float x = 0, y = 0;
    bool inFront = false;
};

Shown Project(const CameraPose& pose, float aspect, Vec3 point) {
    // The view is applied first and the projection after it. The sums below index the matrix by
    // column and then row. Depth is not computed, so the far plane at 600 does not matter for the
    // horizon point 100,000 away.
    const Mat4 m = Mat4::Perspective(pose.fieldOfView, aspect, 0.3f, 600) *
                   Mat4::LookAt(pose.eye, pose.target, Vec3::Up());
    float x = m.m[0][0] * point.x + m.m[1][0] * point.y + m.m[2][0] * point.z + m.m[3][0];
    float y = m.m[0][1] * point.x + m.m[1][1] * point.y + m.m[2][1] * point.z + m.m[3][1];
    float w = m.m[0][3] * point.x + m.m[1][3] * point.y + m.m[2][3] * point.z + m.m[3][3];
    // Dividing by w gives coordinates from -1 to 1 across the picture. Behind the camera w is
    // negative and the division mirrors the point, so inFront has to be checked before x and y
    // mean anything.
    return {x / w, y / w, w > 0};
}

// A point on the horizon straight ahead: far away at the eye's height.
Vec3 Horizon(const CameraPose& pose) {
    // Dropping the height difference leaves the level direction of view, so the pose must not look
    // straight up or down.
    Vec3 ahead{pose.target.x - pose.eye.x, 0, pose.target.z - pose.eye.z};
    return pose.eye + ahead.Normalized() * 100000.0f;
}

CameraPose Wanted(const Shot& shot) {
    return {shot.eye, shot.subject, shot.fieldOfView};
}

class CameraFramingTest : public testing::TestWithParam<Shot> {
  protected:
    // Only enabled is set; the limits keep their defaults, and the checks read them from here
    // instead of repeating the numbers.
    FramingRules rules{.enabled = true};
};

TEST_P(CameraFramingTest, ShowsTheSubjectWithGroundBelowAndStandsAbove) {
    const Shot& shot = GetParam();
    const CameraPose pose = CameraFraming::Frame(Wanted(shot), shot.subject, {0, 0, -1}, rules);
    const Shown subject = Project(pose, shot.aspect, shot.subject);
    ASSERT_TRUE(subject.inFront);
    // The subject must be centred across the picture, but up and down it may sit anywhere inside
    // the safe frame, which leaves room to tilt for ground and sky.
    EXPECT_NEAR(subject.x, 0, SLACK);
    EXPECT_LE(std::abs(subject.y), rules.safeFrame + SLACK);
    const Shown horizon = Project(pose, shot.aspect, Horizon(pose));
    ASSERT_TRUE(horizon.inFront);
    // Turns the horizon's height from the range -1 to 1 into the share of the picture below it:
    // 0.2 means 0.6 of ground and 0.4 above.
    EXPECT_GE((horizon.y + 1) / 2, rules.groundShare - SLACK) << "too little ground";
    EXPECT_GE((1 - horizon.y) / 2, rules.skyShare - SLACK) << "nothing above the ground";
    EXPECT_LE(pose.fieldOfView, rules.widestFieldOfView + SLACK);
    // The lens may be widened up to the limit but never made narrower than the shot asked.
    EXPECT_GE(pose.fieldOfView, shot.fieldOfView - SLACK) << "the lens was narrowed";
}

// The shots right below and right above put the subject at the eye's own x and z, where the line
// to it has no level direction. The names become test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Subjects, CameraFramingTest,
    testing::Values(Shot{"BallHigh", {0, 14, -30}, {0, 38, -2}, 25, 0.5625f},
                    Shot{"BallNearTheRope", {16, 14, -30}, {-42, 0.5f, 52}, 12, 0.5625f},
                    Shot{"FielderUnderANarrowLens", {-10, 14, -30}, {35, 0, 40}, 10, 0.5625f},
                    Shot{"BallBehindTheCamera", {0, 16, -34}, {4, 3, -52}, 60, 0.5625f},
                    Shot{"BallRightBelowTheCamera", {0, 16, -34}, {0, 0.2f, -34}, 60, 0.5625f},
                    Shot{"BallRightAboveTheCamera", {0, 16, -34}, {0, 45, -34}, 25, 0.5625f},
                    Shot{"BallHighInAWideWindow", {0, 14, -30}, {0, 38, -2}, 25, 3},
                    Shot{"BallNearTheRopeInATallWindow", {16, 14, -30}, {-42, 0.5f, 52}, 12, 0.3f}),
    [](const testing::TestParamInfo<Shot>& info) { return info.param.name; });

TEST(CameraFramingRulesTest, LeavesALensThatAlreadyFramesItsSubject) {
    const FramingRules rules{.enabled = true};
    // The subject lies 14 below the eye and 44 ahead, a look down of about 18 degrees.
    const CameraPose wanted{{0, 16, -34}, {0, 2, 10}, 60};
    const CameraPose pose = CameraFraming::Frame(wanted, wanted.target, {0, 0, -1}, rules);
    EXPECT_EQ(pose.eye, wanted.eye);
    EXPECT_FLOAT_EQ(pose.fieldOfView, 60);
    // Directions are compared instead of targets, because a target at another distance along the
    // same line gives the same picture.
    const Vec3 looked = (pose.target - pose.eye).Normalized();
    EXPECT_NEAR(Vec3::Distance(looked, (wanted.target - wanted.eye).Normalized()), 0, 1e-5f);
}

TEST(CameraFramingRulesTest, MovesTheEyeOnlyAwayFromASubjectTooSteepBelowIt) {
    const FramingRules rules{.enabled = true};
    // The subject is 16 below the eye but only about 4.5 away across the ground, a look down of
    // roughly 74 degrees.
    const CameraPose wanted{{0, 16, -34}, {2, 0, -30}, 60};
    const CameraPose pose = CameraFraming::Frame(wanted, wanted.target, {0, 0, -1}, rules);
    EXPECT_FLOAT_EQ(pose.eye.y, wanted.eye.y);
    const Vec3 across{pose.eye.x - 2, 0, pose.eye.z + 30};
    // The eye keeps its height and backs off until the look down is exactly the steepest allowed.
    // The distance across is the drop over the tangent of that angle; at 45 degrees it would be
    // 16.
    EXPECT_NEAR(across.Length(), 16 / std::tan(rules.steepestDegrees * DEG2RAD), 1e-3f);
    // The eye starts at z -34 with the subject at -30, so a smaller z means it backed away and did
    // not cross to the other side.
    EXPECT_LT(pose.eye.z, wanted.eye.z);
}

}  // namespace
}  // namespace engine
