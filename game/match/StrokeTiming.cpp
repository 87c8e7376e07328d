#include "game/match/StrokeTiming.h"

#include <algorithm>
#include <cmath>

StrokeTiming::Press StrokeTiming::Judge(BallPhase phase) {
    switch (phase) {
        case BallPhase::Delivery:
            return Press::Early;
        case BallPhase::ShotWindow:
            return Press::InTime;
        case BallPhase::Beaten:
            return Press::Late;
        default:
            return Press::Spent;
    }
}

float StrokeTiming::DistanceToZone(engine::Vec3 ball, float ballRadius,
                                   const engine::TriggerVolume& zone) {
    engine::Vec3 offset = ball - zone.WorldCenter();
    float gap = 0;
    if (zone.shape == engine::TriggerShape::Sphere) {
        gap = offset.Length() - zone.radius;
    } else {
        engine::Vec3 half = zone.size * 0.5f;
        engine::Vec3 out{std::max(std::abs(offset.x) - half.x, 0.0f),
                         std::max(std::abs(offset.y) - half.y, 0.0f),
                         std::max(std::abs(offset.z) - half.z, 0.0f)};
        gap = out.Length();
    }
    return std::max(gap - ballRadius, 0.0f);
}

void StrokeTiming::Arm(float distance) {
    armed = true;
    start = distance;
    now = distance;
}

void StrokeTiming::Track(float distance) {
    now = distance;
}

StrokeTiming::Press StrokeTiming::Pressed(BallPhase phase) {
    Press press = Judge(phase);
    if (press == Press::Late)
        pressedLate = true;
    return press;
}

float StrokeTiming::Fill() const {
    if (open)
        return 1;
    if (!armed || start <= 0)
        return 0;
    return std::clamp(1 - now / start, 0.0f, 1.0f);
}
