// The ball: follows a flight of quadratic Bezier segments on the fixed step, faster segment by
// segment, tells the fielders where it lands next, watches the boundary and the stumps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/MatchTypes.h"

#include <array>
#include <vector>

class CameraManager;

struct Route2 {
    std::array<engine::Vec3, 3> controlPoints{};
    // Placeholder points, overwritten before a flight uses the segment.
    void CreatePoints(int i);
};

class BallBezierFollow : public engine::Component {
  public:
    static constexpr const char* BALL_TAG = "Ball";
    static constexpr const char* STUMPS_TAG = "Stumps";
    static constexpr float SIX_HEIGHT = 5;

    engine::Event<bool, engine::Vec3> GroundPointReached;
    std::vector<Route2> routes;
    int routeToGo = 0;
    int maxRouteToGo = 0;
    float tParam = 0;
    engine::Vec3 FollowerPosition{};
    float speedModifier = 0.5f;
    float TestVar = 0.7f;
    engine::Ref<CameraManager> CM;
    // Drawn behind the ball while it flies from the bat; found on the ball when it wakes.
    engine::Ref<engine::TrailRenderer> trailRenderer;
    // A delivery reached the stumps; a stroke crossed the boundary (a six when it flew over);
    // a throw came back to the bowler.
    engine::Event<> stumpsHit;
    engine::Event<bool> boundaryCrossed;
    engine::Event<> returned;
    AfterRouteEndAction afterRouteEndAction = AfterRouteEndAction::none;
    TypeOfRoute typeOfRoute = TypeOfRoute::DeliveryRoute;
    bool checkGroundPointReached = false;

    // The point of a quadratic Bezier segment at t.
    static engine::Vec3 BezierPoint(const Route2& route, float t);
    // Segments per second of scaled time on segment k.
    static float SegmentRate(float testVar, float speedModifier, int k);

    void StartCache(int rn);
    void StopFlight();
    bool IsFlying() const { return flying; }
    void ResetRoute(int amtOfRoutes, float newSpeed, TypeOfRoute type, float newTestVar);
    void GenerateRoutes(int routesToGenerate, int newMaxRoutes);
    void SetBoundaryWatch(bool on) { CheckIfBoundaryReached_B = on; }
    bool BoundaryWatch() const { return CheckIfBoundaryReached_B; }
    // Puts the ball somewhere without sweeping the way there through the triggers, and without a
    // trail along it.
    void PlaceAt(engine::Vec3 position);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void EnterSegment();
    // Whether the ball leaves a trail from now on; what it left fades on its own.
    void Trail(bool on);
    void EndFlight();
    void OnTriggerEnter(engine::TriggerVolume& other);
    bool flying = false;
    bool CheckIfBoundaryReached_B = false;
};
