// Builds every flight of the ball as a chain of quadratic Bezier segments: each segment leaves
// its start at an angle above the chord and lands at the same angle; each next one carries on in
// the same direction, half as long and flatter, which makes the ball bounce.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/MatchTypes.h"

#include <vector>

class BallTypes;
class Batsman;
class Bowler;
class FielderManager;

class BallRouteGenerator2 : public engine::Component {
  public:
    static constexpr float GROUND_HEIGHT = 0.3f;
    static constexpr float DELIVERY_ANGLE = 20;
    static constexpr float BOUNCE_ANGLE = 10;
    static constexpr float CREASE_HALF_WIDTH = 2.2f;
    static constexpr float BATSMAN_SLIDE_SECONDS = 1;

    // The ball whose flights it builds and what they are built from and for.
    engine::Ref<BallBezierFollow> BallRef;
    engine::Ref<::BallTypes> BallTypes;
    engine::Ref<Batsman> BatsmanRef;
    engine::Ref<Bowler> BowlerRef;
    engine::Ref<FielderManager> FM;
    // Where the last delivery crosses the striker's crease.
    engine::Vec3 intersectionPoint{};
    std::vector<Route2> Routes;

    // The apex control point of a segment from sp to ep.
    static engine::Vec3 CalculateMidPoint(engine::Vec3 sp, engine::Vec3 ep, float angle);
    static void SetSegment(Route2& route, engine::Vec3 sp, engine::Vec3 ep, float angle);
    // Where the lines p1-p2 and p3-p4 meet in the ground plane (x and z).
    static engine::Vec3 LineSegmentsIntersection(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                                 engine::Vec3 p4);
    // The end of the bounce after a segment from start to end: on along the same line, half as
    // far, on the ground.
    static engine::Vec3 NextBounce(engine::Vec3 start, engine::Vec3 end);

    void GenerateRoutesPreProcessor(int amtOfRoutes, TypeOfRoute typeOfRoute, float angle,
                                    DeliveryLength dl, BattingStrokes bs, int runs,
                                    engine::Vec3 FielderPos, FielderStratergy fs);
    void ActivateFielders(int amtOfRoutes, FielderStratergy fs);

  private:
    void DeliveryFlight(BallBezierFollow& ball, int amtOfRoutes, DeliveryLength dl);
    void StrokeFlight(BallBezierFollow& ball, int amtOfRoutes, float angle, BattingStrokes bs,
                      int runs, FielderStratergy fs);
    void ThrowBackFlight(BallBezierFollow& ball, int amtOfRoutes, float angle,
                         engine::Vec3 fielderPos);
    static void ContinueBounces(BallBezierFollow& ball, int from, int count, float angle,
                                bool halving);
};
