/*
 * Moves the ball along a list of curve segments. ResetRoute sets the type, speed and number of
 * segments, StartCache begins the flight, and FixedUpdate advances tParam and steps from segment
 * to segment until EndFlight. Update checks the boundary on its own flag, whether or not the ball
 * is flying, and a trigger callback ends a delivery that meets the stumps.
 */
#include "game/match/BallBezierFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/match/CameraManager.h"
#include "game/match/StadiumHelper.h"

using engine::Vec3;

void Route2::CreatePoints(int i) {
    float f = static_cast<float>(i);
    controlPoints = {Vec3{0, 0, 0}, Vec3{f + 1, f + 2, f + 1}, Vec3{f + 1, f + 2, f + 2}};
}

Vec3 BallBezierFollow::BezierPoint(const Route2& route, float t) {
    const auto& p = route.controlPoints;
    float u = 1 - t;
    // The three weights add up to 1: t = 0 gives the first point, t = 1 the last, and t = 0.5
    // weighs them 0.25, 0.5 and 0.25.
    return p[0] * (u * u) + p[1] * (2 * t * u) + p[2] * (t * t);
}

float BallBezierFollow::SegmentRate(float testVar, float modifier, int k) {
    // With testVar 0.7 and modifier 0.5, segment 0 runs at 0.7 * 1.5 = 1.05 and segment 1 at 0.7 *
    // 2 = 1.4.
    return testVar * (modifier * static_cast<float>(k + 1) + 1);
}

void BallBezierFollow::Awake() {
    trailRenderer = GetComponent<engine::TrailRenderer>();
    if (auto* trigger = GetComponent<engine::TriggerVolume>()) {
        trigger->onTriggerEnter.Add(
            this, [this](engine::TriggerVolume& other) { OnTriggerEnter(other); });
    }
}

void BallBezierFollow::PlaceAt(Vec3 position) {
    transform()->SetPosition(position);
    if (auto* trigger = GetComponent<engine::TriggerVolume>())
        trigger->ResetSweep();
    if (trailRenderer)
        trailRenderer->Clear();
}

void BallBezierFollow::GenerateRoutes(int routesToGenerate, int newMaxRoutes) {
    // The list only grows; maxRouteToGo decides how many of its segments are flown.
    while (static_cast<int>(routes.size()) < routesToGenerate) {
        Route2 route;
        route.CreatePoints(static_cast<int>(routes.size()));
        routes.push_back(route);
    }
    maxRouteToGo = newMaxRoutes;
}

void BallBezierFollow::ResetRoute(int amtOfRoutes, float newSpeed, TypeOfRoute type,
                                  float newTestVar) {
    maxRouteToGo = amtOfRoutes;
    tParam = 0;
    speedModifier = newSpeed;
    TestVar = newTestVar;
    routeToGo = 0;
    typeOfRoute = type;
    CheckIfBoundaryReached_B = false;
    Trail(type == TypeOfRoute::BattingStrokeRoute);
    if (type == TypeOfRoute::BattingStrokeRoute) {
        CheckIfBoundaryReached_B = true;
        checkGroundPointReached = true;
        if (CM)
            CM->StrokeFieldOfView();
    }
}

void BallBezierFollow::StartCache(int rn) {
    flying = false;
    // An inactive ball stays grounded, so callers must activate it first.
    if (!gameObject()->activeInHierarchy())
        return;
    routeToGo = rn;
    tParam = 0;
    flying = true;
    EnterSegment();
}

void BallBezierFollow::StopFlight() {
    flying = false;
    Trail(false);
}

void BallBezierFollow::Trail(bool on) {
    if (trailRenderer)
        trailRenderer->emitting = on;
}

void BallBezierFollow::EnterSegment() {
    if (routeToGo < static_cast<int>(routes.size()))
        FollowerPosition = routes[routeToGo].controlPoints[0];
}

void BallBezierFollow::FixedUpdate() {
    if (!flying || routeToGo >= static_cast<int>(routes.size()))
        return;
    tParam += engine::Time::fixedDeltaTime() * SegmentRate(TestVar, speedModifier, routeToGo);
    FollowerPosition = BezierPoint(routes[routeToGo], tParam);
    transform()->SetPosition(FollowerPosition);
    if (tParam < 1)
        return;
    // With maxRouteToGo at 3, segments 0 and 1 lead on and segment 2 ends the flight. What tParam
    // ran past 1 is dropped.
    if (routeToGo < maxRouteToGo - 1) {
        tParam = 0;
        ++routeToGo;
        // routeToGo has already moved on, so listeners get the end of the segment now starting.
        if (typeOfRoute == TypeOfRoute::BattingStrokeRoute)
            GroundPointReached.Invoke(true, routes[routeToGo].controlPoints[2]);
        EnterSegment();
        return;
    }
    EndFlight();
}

void BallBezierFollow::EndFlight() {
    flying = false;
    Trail(false);
    if (afterRouteEndAction != AfterRouteEndAction::SwitchCamera)
        return;
    if (CM)
        CM->SwitchToCacheCam();
    returned.Invoke();
}

void BallBezierFollow::Update() {
    if (!CheckIfBoundaryReached_B)
        return;
    StadiumHelper* stadium = StadiumHelper::Instance();
    if (!stadium || stadium->WithinBoundary(transform()->position()))
        return;
    // Switched off before the event, so one crossing is reported once.
    CheckIfBoundaryReached_B = false;
    engine::Log::Debug("HIT BOUNDARY");
    // A six must still be on its first segment, so a ball that has moved on to the next counts as
    // a four however high it is.
    bool six = transform()->position().y >= SIX_HEIGHT && routeToGo < 1;
    boundaryCrossed.Invoke(six);
}

void BallBezierFollow::OnTriggerEnter(engine::TriggerVolume& other) {
    if (!other.CompareTag(STUMPS_TAG) || typeOfRoute != TypeOfRoute::DeliveryRoute || !flying)
        return;
    StopFlight();
    stumpsHit.Invoke();
    gameObject()->SetActive(false);
}
