#include "engine/anim/PoseClip.h"

namespace engine {

Vec3 JointTrack::Sample(float t) const {
    if (keys.empty())
        return {};
    if (t <= keys.front().time)
        return keys.front().degrees;
    for (size_t i = 1; i < keys.size(); ++i) {
        const JointKey& a = keys[i - 1];
        const JointKey& b = keys[i];
        if (t > b.time)
            continue;
        float span = b.time - a.time;
        return span > 0 ? Vec3::Lerp(a.degrees, b.degrees, (t - a.time) / span) : b.degrees;
    }
    return keys.back().degrees;
}

Vec3 PoseClip::Sample(const std::string& joint, float t) const {
    for (const JointTrack& track : tracks) {
        if (track.joint == joint)
            return track.Sample(t);
    }
    return {};
}

}  // namespace engine
