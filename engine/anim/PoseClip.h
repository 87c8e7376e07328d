// Keyframed joint rotations for one animation clip: per joint, Euler angles (degrees) at points
// of the clip's normalised time, linearly in between and held before the first and after the
// last key.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

struct JointKey {
    float time = 0;
    Vec3 degrees{};
};

struct JointTrack {
    std::string joint;
    // In time order.
    std::vector<JointKey> keys;

    Vec3 Sample(float normalizedTime) const;
};

struct PoseClip {
    // The animation clip it moves the skeleton for.
    std::string clip;
    std::vector<JointTrack> tracks;

    // The joint's angles at that time; the rest pose (zero) for a joint it has no track for.
    Vec3 Sample(const std::string& joint, float normalizedTime) const;
};

}  // namespace engine
