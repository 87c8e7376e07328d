// Keyframed joint motion for one animation clip: per joint, Euler angles (degrees) and a shift
// of the joint from its rest place, at points of the clip's normalised time, linearly in between
// and held before the first and after the last key.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

struct JointKey {
    float time = 0;
    Vec3 degrees{};
    Vec3 offset{};
};

struct JointTrack {
    std::string joint;
    // In time order.
    std::vector<JointKey> keys;

    Vec3 Sample(float normalizedTime) const;
    Vec3 SampleOffset(float normalizedTime) const;
};

struct PoseClip {
    // The animation clip it moves the skeleton for.
    std::string clip;
    // An animator flag: when set, this pose stands in for the clip's plain one while the flag is
    // on (one clip read two ways, such as a take made standing or diving). Empty for the plain.
    std::string when{};
    std::vector<JointTrack> tracks;

    // The joint's angles at that time; the rest pose (zero) for a joint it has no track for.
    Vec3 Sample(const std::string& joint, float normalizedTime) const;
    // The joint's shift from its rest place; none for a joint it has no track for.
    Vec3 SampleOffset(const std::string& joint, float normalizedTime) const;
    const JointTrack* Track(const std::string& joint) const;
};

}  // namespace engine
