#include "engine/camera/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float TINY = 1e-4f;
// Halving the lens's range this often finds the narrowest that frames to well under a degree.
constexpr int WIDENING_STEPS = 24;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

CameraPose CameraFraming::Frame(const CameraPose& wanted, Vec3 subject, Vec3 back,
                                const FramingRules& rules) {
    CameraPose pose = wanted;
    pose.eye = Retreat(wanted.eye, subject, back, rules);
    const Vec3 to = subject - pose.eye;
    const float across = Flat(to).Length();
    const Vec3 heading = across > TINY ? Flat(to) / across : Flat(-back).Normalized();
    const Tilt tilt = Aim(std::atan2(to.y, across), wanted.fieldOfView * 0.5f * DEG2RAD, rules);
    const Vec3 look = heading * std::cos(tilt.pitch) + Vec3::Up() * std::sin(tilt.pitch);
    pose.target = pose.eye + look * std::max(to.Length(), 1.0f);
    pose.fieldOfView = 2 * tilt.halfFov * RAD2DEG;
    return pose;
}

// Across the ground, straight away from the subject, until it is far enough and no steeper than
// the rules allow.
Vec3 CameraFraming::Retreat(Vec3 eye, Vec3 subject, Vec3 back, const FramingRules& rules) {
    const Vec3 across = Flat(eye - subject);
    const float distance = across.Length();
    const float rise = std::abs(subject.y - eye.y);
    const float needed =
        std::max(rules.nearestDistance, rise / std::tan(rules.steepestDegrees * DEG2RAD));
    if (distance >= needed)
        return eye;
    Vec3 away = distance > TINY ? across / distance : Flat(back).Normalized();
    if (away == Vec3::Zero())
        away = -Vec3::Forward();
    return Vec3{subject.x, eye.y, subject.z} + away * needed;
}

CameraFraming::Tilt CameraFraming::Aim(float elevation, float halfFov, const FramingRules& rules) {
    Tilt tilt;
    if (Fits(elevation, halfFov, rules, tilt))
        return tilt;
    const float widest = std::max(halfFov, rules.widestFieldOfView * 0.5f * DEG2RAD);
    if (!Fits(elevation, widest, rules, tilt)) {
        // Nothing frames both: the subject is kept, as near the horizon as it allows.
        const float t = std::tan(widest);
        const float reach = std::atan(rules.safeFrame * t);
        const float toward = std::clamp(elevation, -std::atan((1 - 2 * rules.skyShare) * t),
                                        std::atan((1 - 2 * rules.groundShare) * t));
        return {std::clamp(toward, elevation - reach, elevation + reach), widest};
    }
    float narrow = halfFov, wide = widest;
    for (int step = 0; step < WIDENING_STEPS; ++step) {
        const float middle = (narrow + wide) * 0.5f;
        Tilt trial;
        (Fits(elevation, middle, rules, trial) ? wide : narrow) = middle;
    }
    Fits(elevation, wide, rules, tilt);
    return tilt;
}

// With the lens's half-height `halfFov`, the pitches that show the subject inside the safe frame
// and the horizon with its shares on either side; the one nearest the subject is chosen.
bool CameraFraming::Fits(float elevation, float halfFov, const FramingRules& rules, Tilt& tilt) {
    const float t = std::tan(halfFov);
    const float reach = std::atan(rules.safeFrame * t);
    const float low = std::max(-std::atan((1 - 2 * rules.skyShare) * t), elevation - reach);
    const float high = std::min(std::atan((1 - 2 * rules.groundShare) * t), elevation + reach);
    if (low > high)
        return false;
    tilt = {std::clamp(elevation, low, high), halfFov};
    return true;
}

}  // namespace engine
