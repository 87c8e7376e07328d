/*
 * Turns the positions of a ball and a zone into the fill of a cue, and judges each press from the
 * phase alone. Arm fixes the starting distance, Follow refreshes the measure for the current
 * stage, and Fill turns it into a fraction. Open switches from distance left to distance crossed;
 * it takes its direction from the position Arm stored, so Arm must come first.
 */
#include "game/match/StrokeTiming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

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
        // Per axis, how far the centre lies outside the box, 0 when within it. With half.x 1, an
        // offset of (3, 0, 0) gives a gap of 2; a ball of radius 0.25 then has 1.75 to go.
        engine::Vec3 out{std::max(std::abs(offset.x) - half.x, 0.0f),
                         std::max(std::abs(offset.y) - half.y, 0.0f),
                         std::max(std::abs(offset.z) - half.z, 0.0f)};
        gap = out.Length();
    }
    return std::max(gap - ballRadius, 0.0f);
}

float StrokeTiming::SpanOfZone(engine::Vec3 direction, float ballRadius,
                               const engine::TriggerVolume& zone) {
    if (zone.shape == engine::TriggerShape::Sphere)
        return 2 * (zone.radius + ballRadius);
    float length = direction.Length();
    // Open passes a zero direction when the ball has not moved since Arm; this avoids dividing by
    // zero, and Fill then stays at 1 while Live.
    if (length <= 0)
        return 0;
    engine::Vec3 d = direction * (1 / length);
    // The deliveries run along the zone's axes, where this is its exact depth.
    return std::abs(d.x) * zone.size.x + std::abs(d.y) * zone.size.y + std::abs(d.z) * zone.size.z +
           2 * ballRadius;
}

void StrokeTiming::Watch(engine::TriggerVolume* ballVolume, engine::TriggerVolume* zoneVolume) {
    ball = ballVolume;
    zone = zoneVolume;
}

// armedAt and entry may stay stale: Arm and Open overwrite them before they are read.
void StrokeTiming::NewBall() {
    stage = Stage::Idle;
    pressedLate = false;
    start = now = span = crossed = 0;
}

engine::Vec3 StrokeTiming::BallAt() const {
    return ball ? ball->WorldCenter() : engine::Vec3{};
}

float StrokeTiming::BallRadius() const {
    return ball ? ball->radius : 0;
}

void StrokeTiming::Arm() {
    stage = Stage::Coming;
    armedAt = BallAt();
    start = now = zone ? DistanceToZone(armedAt, BallRadius(), *zone) : 0;
}

void StrokeTiming::Follow() {
    if (!ball || !zone)
        return;
    engine::Vec3 at = BallAt();
    if (stage == Stage::Coming)
        now = DistanceToZone(at, BallRadius(), *zone);
    if (stage == Stage::Live)
        crossed = (at - entry).Length();
}

void StrokeTiming::Open() {
    engine::Vec3 at = BallAt();
    span = zone ? SpanOfZone(at - armedAt, BallRadius(), *zone) : 0;
    entry = at;
    crossed = 0;
    stage = Stage::Live;
}

void StrokeTiming::Close() {
    stage = Stage::Past;
}

StrokeTiming::Press StrokeTiming::Pressed(BallPhase phase) {
    Press press = Judge(phase);
    // An early press leaves no mark, so MissWord changes only after a late one.
    if (press == Press::Late)
        pressedLate = true;
    return press;
}

float StrokeTiming::Fill() const {
    switch (stage) {
        case Stage::Coming:
            // A start of 8 with 2 left gives 0.75. A start of 0, when the ball already touches the
            // zone, must not divide.
            return start <= 0 ? 0 : std::clamp(1 - now / start, 0.0f, 1.0f);
        case Stage::Live:
            return span <= 0 ? 1 : std::clamp(1 - crossed / span, 0.0f, 1.0f);
        default:
            return 0;
    }
}
