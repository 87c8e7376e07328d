// Rotations from Euler angles: the closed form agrees with turning about y, then x, then z, and
// the angles read back from it are the ones it was made from.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Quat;
using engine::Vec3;

Quat Composed(Vec3 d) {
    return Quat::AngleAxis(d.y, {0, 1, 0}) * Quat::AngleAxis(d.x, {1, 0, 0}) *
           Quat::AngleAxis(d.z, {0, 0, 1});
}

TEST(QuatTest, EulerAgreesWithTurningAboutYThenXThenZ) {
    for (Vec3 d : {Vec3{0, 0, 0}, Vec3{90, 0, 0}, Vec3{0, 90, 0}, Vec3{0, 0, 90}, Vec3{30, 45, 60},
                   Vec3{-25, 170, 0}, Vec3{89.9f, -120, 15}, Vec3{180, 180, 180},
                   Vec3{-400, 725, -33}, Vec3{12.5f, -0.25f, 359}}) {
        Quat want = Composed(d);
        Quat got = Quat::Euler(d);
        EXPECT_NEAR(got.x, want.x, 1e-6f) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(got.y, want.y, 1e-6f) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(got.z, want.z, 1e-6f) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(got.w, want.w, 1e-6f) << d.x << " " << d.y << " " << d.z;
    }
}

TEST(QuatTest, AnglesReadBackAreTheOnesGiven) {
    for (Vec3 d : {Vec3{10, 20, 30}, Vec3{-45, 135, -170}, Vec3{80, -90, 5}}) {
        Vec3 back = Quat::Euler(d).EulerAngles();
        EXPECT_NEAR(back.x, d.x, 1e-3f);
        EXPECT_NEAR(back.y, d.y, 1e-3f);
        EXPECT_NEAR(back.z, d.z, 1e-3f);
    }
}

}  // namespace
