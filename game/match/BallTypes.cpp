/*
 * Picks random target points for the ball inside the areas held by the positions asset. Deliveries
 * draw x and z independently, while strokes combine two draws: the stroke's area gives the
 * direction and the run value's area gives the distance. The asset's maps must be built before
 * either is asked for a point.
 */
#include "game/match/BallTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Vec3;

float BallTypes::Randomize(float a, float b) {
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}

// One random value scales all three axes, so points fall on the diagonal between the corners and
// do not fill the box.
Vec3 BallTypes::RandomPointOf(const Vector3_2& range, Vec3 reference) {
    Vec3 first = range.Min, second = range.Max;
    if (Vec3::Distance(second, reference) < Vec3::Distance(first, reference))
        std::swap(first, second);
    return first + (second - first) * engine::Random::Value();
}

// With the batsman at the origin, an area point at x 3, z 4 and a run point 50 away, the target is
// x 30, z 40.
Vec3 BallTypes::StrokeTarget(Vec3 batsmanPos, Vec3 areaPoint, Vec3 runPoint) {
    return batsmanPos +
           (areaPoint - batsmanPos).Normalized() * Vec3::Distance(runPoint, batsmanPos);
}

Vec3 BallTypes::DeliveryPositionPreProcessor(DeliveryLength length, TypeOfRoute type) {
    const BallPositionsScriptableObject& data = *BallPositionsData;
    if (type == TypeOfRoute::DeliveryRoute) {
        const Vector3_2& range = data.DeliveryLengthDictionary.at(length);
        z = Randomize(range.Min.z, range.Max.z);
        x = Randomize(data.PitchLength.Min.x, data.PitchLength.Max.x);
        return {x, DELIVERY_HEIGHT, z};
    }
    z = Randomize(data.BeyondPitchPos.Min.z, data.BeyondPitchPos.Max.z);
    x = Randomize(data.WideLinePos.Min.x, data.WideLinePos.Max.x);
    if (type == TypeOfRoute::BeyondPitchRoute)
        return {x, y, z};
    engine::Log::Warning("You failed to pass the right parameter for TypeOfRoute");
    return {x, Randomize(data.WaistHeight.Min.y, data.WaistHeight.Max.y), z};
}

Vec3 BallTypes::BatPositions(BattingStrokes stroke, Vec3 batsmanPos, int runs, float& angle,
                             float& directionAngle) {
    const BallPositionsScriptableObject& data = *BallPositionsData;
    Vec3 runPoint{};
    const Vector3_2* runArea = runs == 1   ? &data.OneRun
                               : runs == 2 ? &data.TwoRuns
                               : runs == 4 ? &data.FourRuns
                               : runs == 6 ? &data.SixRuns
                                           : nullptr;
    // A run value other than 1, 2, 4 or 6 leaves runPoint at the world origin and A at its
    // previous value.
    if (runArea) {
        runPoint = RandomPointOf(*runArea, data.RefPosition);
        A = engine::Random::Range(30.0f, 60.0f);
    }
    Vec3 areaPoint = RandomPointOf(data.BattingStrokesDictionary.at(stroke), data.RefPosition);
    angle = A;
    directionAngle = DA;
    return StrokeTarget(batsmanPos, areaPoint, runPoint);
}
