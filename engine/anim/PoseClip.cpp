/*
 * Samples a pose by finding a joint's track by name and blending linearly between the two keys
 * around the time asked for. Rotation and offset share one routine, picked by member pointer.
 */
#include "engine/anim/PoseClip.h"

namespace engine {

namespace {

// Keys must be in time order. Times outside their range hold the first or last key.
Vec3 Interpolate(const std::vector<JointKey>& keys, float t, Vec3 JointKey::*channel) {
    if (keys.empty())
        return {};
    if (t <= keys.front().time)
        return keys.front().*channel;
    for (size_t i = 1; i < keys.size(); ++i) {
        const JointKey& a = keys[i - 1];
        const JointKey& b = keys[i];
        if (t > b.time)
            continue;
        // Keys at 0.2 and 0.6 sampled at 0.3 blend a quarter of the way. Two keys sharing a time
        // make a jump: that exact time gives the first, later times start from the second.
        float span = b.time - a.time;
        return span > 0 ? Vec3::Lerp(a.*channel, b.*channel, (t - a.time) / span) : b.*channel;
    }
    return keys.back().*channel;
}

}  // namespace

Vec3 JointTrack::Sample(float t) const {
    return Interpolate(keys, t, &JointKey::degrees);
}

Vec3 JointTrack::SampleOffset(float t) const {
    return Interpolate(keys, t, &JointKey::offset);
}

const JointTrack* PoseClip::Track(const std::string& joint) const {
    for (const JointTrack& track : tracks) {
        if (track.joint == joint)
            return &track;
    }
    return nullptr;
}

Vec3 PoseClip::Sample(const std::string& joint, float t) const {
    const JointTrack* track = Track(joint);
    return track ? track->Sample(t) : Vec3{};
}

Vec3 PoseClip::SampleOffset(const std::string& joint, float t) const {
    const JointTrack* track = Track(joint);
    return track ? track->SampleOffset(t) : Vec3{};
}

}  // namespace engine
