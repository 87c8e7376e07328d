// Framing for a camera that follows a subject over flat ground: the subject stays inside a safe
// frame, and the picture keeps a share of ground below the horizon and a share of what stands
// above it, so a followed object is never shown against bare ground or bare sky. The camera's
// own lens is kept whenever it already frames the subject so; it is only ever widened.
#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/core/Math.h"

namespace engine {

struct FramingRules {
    bool enabled = false;
    // How far from the centre, as a share of the half-height, the subject may be shown.
    float safeFrame = 0.7f;
    // Shares of the picture's height that must lie below and above the horizon.
    float groundShare = 0.25f;
    float skyShare = 0.15f;
    // The steepest the camera looks up or down at its subject: nearer ones move the eye back.
    float steepestDegrees = 45;
    // The subject never comes nearer the eye than this, across the ground.
    float nearestDistance = 3;
    float widestFieldOfView = 80;
};

class CameraFraming {
  public:
    // The pose that shows `subject` from `wanted.eye` under the rules, the eye moved away from
    // the subject across the ground when it is too near or too steep. `back` is the way across
    // the ground the eye retreats when the subject is right above or below it.
    static CameraPose Frame(const CameraPose& wanted, Vec3 subject, Vec3 back,
                            const FramingRules& rules);

  private:
    struct Tilt {
        float pitch = 0;
        float halfFov = 0;
    };
    static Vec3 Retreat(Vec3 eye, Vec3 subject, Vec3 back, const FramingRules& rules);
    static Tilt Aim(float elevation, float halfFov, const FramingRules& rules);
    static bool Fits(float elevation, float halfFov, const FramingRules& rules, Tilt& tilt);
};

}  // namespace engine
