/*
 * Turns a delivery, a stroke or a fielder's throw into Bezier segments written into the ball's own
 * route list. GenerateRoutesPreProcessor picks the flight; each flight aims its opening segments
 * at real targets, and for deliveries and strokes ContinueBounces derives the rest from the
 * segment before. A segment holds start, raised middle and landing, so the landing of one is the
 * start of the next. A delivery also slides the batsman into line, and a stroke not worth six sets
 * the fielders going.
 */
#include "game/match/BallRouteGenerator2.h"

#include "engine/core/Transform.h"
#include "game/match/BallTypes.h"
#include "game/match/Batsman.h"
#include "game/match/Bowler.h"
#include "game/match/FielderManager.h"

#include <cmath>

using engine::Vec3;

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;

Vec3 OnGround(Vec3 p) {
    return {p.x, BallRouteGenerator2::GROUND_HEIGHT, p.z};
}

}  // namespace

// The middle point stands above the centre of the chord by half its length times the tangent, so
// on level ground the curve leaves at that angle. A 20 unit chord at 20 degrees gives 10 * 0.364 =
// 3.64, while the curve itself peaks at half of that, 1.82. Angle 0 gives a straight line.
Vec3 BallRouteGenerator2::CalculateMidPoint(Vec3 sp, Vec3 ep, float angle) {
    Vec3 mid = (sp + ep) * 0.5f;
    float half = Vec3::Distance(sp, mid);
    return mid + Vec3::Up() * (half * std::tan(angle * DEG_TO_RAD));
}

void BallRouteGenerator2::SetSegment(Route2& route, Vec3 sp, Vec3 ep, float angle) {
    route.controlPoints = {sp, CalculateMidPoint(sp, ep, angle), ep};
}

// Both lines count as endless: t is not held to 0 to 1, so the meeting point may lie outside
// either pair. From x 0, z 6 to x 1, z -4 against a crease at z 1, t is 22 / 44 = 0.5 and the
// result is x 0.5, z 1.
Vec3 BallRouteGenerator2::LineSegmentsIntersection(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    float denominator = (p2.x - p1.x) * (p4.z - p3.z) - (p2.z - p1.z) * (p4.x - p3.x);
    if (std::abs(denominator) < 1e-9f)
        return {p1.x, 0, p1.z};  // parallel lines: the first line's start
    float t = ((p3.x - p1.x) * (p4.z - p3.z) - (p3.z - p1.z) * (p4.x - p3.x)) / denominator;
    return {p1.x + t * (p2.x - p1.x), 0, p1.z + t * (p2.z - p1.z)};
}

Vec3 BallRouteGenerator2::NextBounce(Vec3 start, Vec3 end) {
    float half = Vec3::Distance(start, (start + end) * 0.5f);
    return OnGround(end + (end - start).Normalized() * half);
}

void BallRouteGenerator2::ContinueBounces(BallBezierFollow& ball, int from, int count, float angle,
                                          bool halving) {
    // Each pass reads segment k - 1, so from must be at least 1 and the segments before it already
    // set. With halving, an angle of 48 becomes 12 at k = 1 and 6 at k = 2.
    for (int k = from; k < count; ++k) {
        Vec3 s = ball.routes[k - 1].controlPoints[0];
        Vec3 p = ball.routes[k - 1].controlPoints[2];
        float a = halving ? angle / std::pow(2.0f, static_cast<float>(k + 1)) : angle;
        SetSegment(ball.routes[k], p, NextBounce(s, p), a);
    }
}

void BallRouteGenerator2::GenerateRoutesPreProcessor(int amtOfRoutes, TypeOfRoute typeOfRoute,
                                                     float angle, DeliveryLength dl,
                                                     BattingStrokes bs, int runs, Vec3 FielderPos,
                                                     FielderStratergy fs) {
    Routes.clear();
    if (!BallRef)
        return;
    BallBezierFollow& ball = *BallRef;
    ball.GenerateRoutes(amtOfRoutes, ball.maxRouteToGo);
    switch (typeOfRoute) {
        case TypeOfRoute::DeliveryRoute:
            DeliveryFlight(ball, amtOfRoutes, dl);
            break;
        case TypeOfRoute::BattingStrokeRoute:
            StrokeFlight(ball, amtOfRoutes, angle, bs, runs, fs);
            break;
        case TypeOfRoute::FielderRoute:
            ThrowBackFlight(ball, amtOfRoutes, angle, FielderPos);
            break;
        default:
            break;
    }
}

void BallRouteGenerator2::DeliveryFlight(BallBezierFollow& ball, int amtOfRoutes,
                                         DeliveryLength dl) {
    ::BallTypes& types = *BallTypes;
    Vec3 bounce = OnGround(types.DeliveryPositionPreProcessor(dl, TypeOfRoute::DeliveryRoute));
    SetSegment(ball.routes[0], ball.transform()->position(), bounce, DELIVERY_ANGLE);
    Vec3 beyond = OnGround(types.DeliveryPositionPreProcessor(dl, TypeOfRoute::BeyondPitchRoute));
    // The first bounce heads for its own target point, so a delivery needs at least two routes and
    // the derived bounces start at index 2.
    SetSegment(ball.routes[1], bounce, beyond, DELIVERY_ANGLE);
    if (Batsman* batsman = BatsmanRef.Get()) {
        float z = batsman->transform()->position().z;
        Vec3 crossing = LineSegmentsIntersection(bounce, beyond, {-CREASE_HALF_WIDTH, 0, z},
                                                 {CREASE_HALF_WIDTH, 0, z});
        intersectionPoint = crossing;
        // Only the x of the crossing moves the batsman; he keeps his height and his distance down
        // the pitch.
        batsman->MoveToPosition(crossing, BATSMAN_SLIDE_SECONDS);
    }
    ContinueBounces(ball, 2, amtOfRoutes, BOUNCE_ANGLE, false);
    ball.ResetRoute(amtOfRoutes, 0.2f, TypeOfRoute::DeliveryRoute, 0.7f);
}

void BallRouteGenerator2::StrokeFlight(BallBezierFollow& ball, int amtOfRoutes, float angle,
                                       BattingStrokes bs, int runs, FielderStratergy fs) {
    Batsman* batsman = BatsmanRef.Get();
    Vec3 from = batsman ? batsman->transform()->position() : Vec3{};
    float a = 0, da = 0;
    // The angles handed back in a and da are dropped; the flight uses the angle its caller passed
    // in.
    Vec3 target = OnGround(BallTypes->BatPositions(bs, from, runs, a, da));
    SetSegment(ball.routes[0], OnGround(from), target, angle);
    ContinueBounces(ball, 1, amtOfRoutes, angle, true);
    ball.maxRouteToGo = amtOfRoutes;
    if (runs != 6)
        ActivateFielders(amtOfRoutes, fs);
}

void BallRouteGenerator2::ThrowBackFlight(BallBezierFollow& ball, int amtOfRoutes, float angle,
                                          Vec3 fielderPos) {
    Vec3 bowlerPos = BowlerRef ? BowlerRef->transform()->position() : Vec3{};
    SetSegment(ball.routes[0], OnGround(fielderPos), OnGround(bowlerPos), angle);
    ball.ResetRoute(amtOfRoutes, 0.2f, TypeOfRoute::FielderRoute, 0.7f);
    ball.StartCache(0);
    ball.afterRouteEndAction = AfterRouteEndAction::SwitchCamera;
}

// Call it only once the segments are set: the chasers are given landing points read from them, and
// fewer than two routes leave no second one to read.
void BallRouteGenerator2::ActivateFielders(int amtOfRoutes, FielderStratergy fs) {
    if (!FM || !BallRef || amtOfRoutes < 2)
        return;
    const auto& routes = BallRef->routes;
    Vec3 last = routes[amtOfRoutes - 1].controlPoints[2];
    Vec3 first = routes[0].controlPoints[2];
    Vec3 second = routes[1].controlPoints[2];
    FM->ActivateChasers(last, first, second, fs);
}
