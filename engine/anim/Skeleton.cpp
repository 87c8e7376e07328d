#include "engine/anim/Skeleton.h"

namespace engine {

const PoseClip* Skeleton::PoseFor(const AnimationClip* clip) const {
    if (!clip || !poses)
        return nullptr;
    const PoseClip* fallback = nullptr;
    for (const PoseClip& pose : *poses) {
        if (pose.clip == clip->name)
            return &pose;
        if (!fallbackPose.empty() && pose.clip == fallbackPose)
            fallback = &pose;
    }
    return fallback;
}

Vec3 Skeleton::Sampled(const AnimationClip* clip, float t, const std::string& joint) const {
    const PoseClip* pose = PoseFor(clip);
    return pose ? pose->Sample(joint, t) : Vec3{};
}

Vec3 Skeleton::JointAngles(const std::string& joint) const {
    if (!anim)
        return {};
    Vec3 now = Sampled(anim->CurrentClip(), anim->NormalizedTime(), joint);
    const AnimationClip* leaving = anim->FadingClip();
    if (!leaving)
        return now;
    Vec3 before = Sampled(leaving, anim->FadingNormalizedTime(), joint);
    return Vec3::Lerp(before, now, anim->FadeWeight());
}

void Skeleton::LateUpdate() {
    for (const auto& [name, joint] : joints) {
        if (joint)
            joint->SetLocalEulerAngles(JointAngles(name));
    }
}

}  // namespace engine
