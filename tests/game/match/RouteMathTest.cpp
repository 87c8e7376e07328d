/*
 * Checks the geometry behind the ball's flight with fixed points and no engine or scene. The route
 * generator's functions give a segment its apex, its next bounce and its crossing with a ground
 * line, and SetSegment turns two points and an angle into a route that BezierPoint then samples.
 * The speed and stroke target rules are checked on their own. Expected values are worked out by
 * hand, so a changed formula shows up as a changed number.
 */
#include "game/match/BallBezierFollow.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/BallTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;
using G = BallRouteGenerator2;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(RouteMath, TheApexRisesByHalfTheChordTimesTheAnglesTangent) {
    struct Case {
        Vec3 from, to;
        float angle;
        Vec3 apex;
    };
    // The angle is in degrees. With a chord of 10 and 45 degrees the rise is 5 * tan(45) = 5, so
    // the apex is at 0.3 + 5 = 5.3; the last case has a chord of 8 along x and rises 4 * tan(20).
    const Case cases[] = {
        {{0, 0.3f, 0}, {0, 0.3f, 10}, 0, {0, 0.3f, 5}},
        {{0, 0.3f, 0}, {0, 0.3f, 10}, 45, {0, 5.3f, 5}},
        {{-4, 0, 0}, {4, 0, 0}, 20, {0, 4 * std::tan(20 * 0.017453292f), 0}},
    };
    for (const Case& c : cases)
        ExpectNear(G::CalculateMidPoint(c.from, c.to, c.angle), c.apex);
}

TEST(RouteMath, EachBounceCarriesOnHalfAsFarOnTheGround) {
    // The ball ran 10 along z, so it goes 5 more, to 15. In the next case it ran 16 towards
    // negative z, so it goes 8 more, to -16.
    ExpectNear(G::NextBounce({0, 0.3f, 0}, {0, 0.3f, 10}), {0, 0.3f, 15});
    ExpectNear(G::NextBounce({3, 0.3f, 8}, {3, 0.3f, -8}), {3, 0.3f, -16});
    // A start above the ground still sets the bounce down on it.
    EXPECT_NEAR(G::NextBounce({0, 2, 8}, {0, 0.3f, -8}).y, 0.3f, 1e-6f);
}

TEST(RouteMath, GroundLinesMeetWhereBothPass) {
    // The first line moves 1 in x for every 10 in z. From z 5 to -9 is 14, so x is 1.4, beyond
    // that line's second point at z -5: the lines are extended, not cut at their ends.
    ExpectNear(G::LineSegmentsIntersection({0, 0, 5}, {1, 0, -5}, {-2.2f, 0, -9}, {2.2f, 0, -9}),
               {1.4f, 0, -9});
    // Parallel lines keep the first line's start rather than dividing by zero.
    ExpectNear(G::LineSegmentsIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}), {0, 0, 0});
}

TEST(RouteMath, ASegmentStartsAndEndsAtItsPointsAndPeaksHalfwayToTheApex) {
    Route2 r;
    G::SetSegment(r, {0, 0.3f, 0}, {0, 0.3f, 20}, 45);
    ExpectNear(BallBezierFollow::BezierPoint(r, 0), {0, 0.3f, 0});
    ExpectNear(BallBezierFollow::BezierPoint(r, 1), {0, 0.3f, 20});
    // Half the chord of 20 puts the apex 10 up. A quadratic curve at its middle takes half its
    // control point and a quarter of each end, so the ball rises only 5.
    ExpectNear(BallBezierFollow::BezierPoint(r, 0.5f), {0, 0.3f + 5, 10});
}

TEST(RouteMath, TheBallGoesFasterSegmentBySegment) {
    // The gain is added per segment, not compounded: 0.7 * (1 + 0.2 * (k + 1)) gives 0.84 and then
    // 0.98, where compounding would give 1.008.
    const float delivery[] = {0.84f, 0.98f, 1.12f, 1.26f, 1.4f};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(BallBezierFollow::SegmentRate(0.7f, 0.2f, k), delivery[k], 1e-5f) << k;
    EXPECT_NEAR(BallBezierFollow::SegmentRate(0.5f, 0.5f, 0), 0.75f, 1e-6f);
}

TEST(RouteMath, AStrokeGoesInItsAreasDirectionAsFarAsItsRunPoint) {
    // The second point gives only the direction and the third only the distance, measured from the
    // start: from z -9 to 3 is 12, laid along x.
    ExpectNear(BallTypes::StrokeTarget({0, 0, -9}, {30, 0, -9}, {0, 0, 3}), {12, 0, -9});
    ExpectNear(BallTypes::StrokeTarget({0, 0, -9}, {0, 0, 21}, {0, 0, 71}), {0, 0, 71});
}

}  // namespace
