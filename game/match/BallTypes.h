// Target points of a ball: the bounce and after-bounce points of a delivery, and where a stroke
// goes for its run value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/match/BallPositionsScriptableObject.h"
#include "game/match/MatchTypes.h"

class BallTypes : public engine::Component {
  public:
    static constexpr float DELIVERY_HEIGHT = 0.34f;

    float minZ = 0, maxZ = 0, x = 0, y = 0, z = 0;
    // Launch and direction angles handed back by BatPositions; the flight uses neither.
    float A = 0, DA = 0;
    BallPositionsScriptableObject* BallPositionsData = nullptr;

    // Uniform between the smaller and the larger of the two.
    static float Randomize(float a, float b);
    // On the straight line between the corners, from the one nearer the reference point.
    static engine::Vec3 RandomPointOf(const Vector3_2& range, engine::Vec3 reference);
    // The stroke's direction with the run value's distance from the batsman.
    static engine::Vec3 StrokeTarget(engine::Vec3 batsmanPos, engine::Vec3 areaPoint,
                                     engine::Vec3 runPoint);

    engine::Vec3 DeliveryPositionPreProcessor(DeliveryLength length, TypeOfRoute type);
    engine::Vec3 BatPositions(BattingStrokes stroke, engine::Vec3 batsmanPos, int runs,
                              float& angle, float& directionAngle);
};
