/*
 * Turns what an animator is playing into rotations and positions for a figure's joints. The
 * animator's current clip, and the one it is fading from, are each matched to a pose, then sampled
 * per joint and mixed by the fade weight. The same blend serves callers that want only the numbers
 * and the step that writes them to the transforms. That step adds shifts to rest places recorded
 * before its first write.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

namespace engine {

namespace {

// Blends angles the short way round, so a clip that ends at 350 degrees fades into one that
// starts at -10 without a turn the whole way round.
Vec3 LerpAngles(Vec3 a, Vec3 b, float t) {
    auto one = [t](float from, float to) {
        // The remainder lies within 180 degrees either way: from 350 to 20 the difference of -330
        // becomes 30, so half-way is 365, which is the same turn as 5.
        float delta = std::remainder(to - from, 360.0f);
        return from + delta * t;
    };
    return {one(a.x, b.x), one(a.y, b.y), one(a.z, b.z)};
}

}  // namespace

const PoseClip* Skeleton::PoseFor(const AnimationClip* clip) const {
    if (!clip || !poses)
        return nullptr;
    const PoseClip* plain = nullptr;
    const PoseClip* fallback = nullptr;
    for (const PoseClip& pose : *poses) {
        if (pose.clip == clip->name) {
            if (pose.when.empty()) {
                plain = plain ? plain : &pose;
            } else if (anim && anim->GetBool(pose.when)) {
                // A flagged pose wins at once, even over a plain one found earlier; among several
                // with their flags on, the first in the list is used.
                return &pose;
            }
        } else if (!fallback && pose.when.empty() && !fallbackPose.empty() &&
                   pose.clip == fallbackPose) {
            fallback = &pose;
        }
    }
    return plain ? plain : fallback;
}

Skeleton::Showing Skeleton::Current() const {
    Showing showing;
    if (!anim)
        return showing;
    showing.now = PoseFor(anim->CurrentClip());
    showing.nowTime = anim->NormalizedTime();
    // Without a fade the weight keeps its default of 1, and Blend never looks at the clip being
    // left.
    if (const AnimationClip* leaving = anim->FadingClip()) {
        showing.leaving = PoseFor(leaving);
        showing.leavingTime = anim->FadingNormalizedTime();
        showing.weight = anim->FadeWeight();
    }
    return showing;
}

Vec3 Skeleton::Blend(const Showing& showing, const std::string& joint, bool angles) {
    auto sample = angles ? &PoseClip::Sample : &PoseClip::SampleOffset;
    Vec3 now = showing.now ? (showing.now->*sample)(joint, showing.nowTime) : Vec3{};
    if (showing.weight >= 1)
        return now;
    // A missing pose counts as zero, so fading from a clip without one starts at rest.
    Vec3 before = showing.leaving ? (showing.leaving->*sample)(joint, showing.leavingTime) : Vec3{};
    return angles ? LerpAngles(before, now, showing.weight)
                  : Vec3::Lerp(before, now, showing.weight);
}

Vec3 Skeleton::JointAngles(const std::string& joint) const {
    return Blend(Current(), joint, true);
}

Vec3 Skeleton::JointOffset(const std::string& joint) const {
    return Blend(Current(), joint, false);
}

Transform* Skeleton::Joint(const std::string& name) {
    for (const auto& [jointName, joint] : joints) {
        if (jointName != name || !joint)
            continue;
        if (unseen) {
            ++posesOnRead;
            Pose();
        }
        return joint.Get();
    }
    return nullptr;
}

void Skeleton::LateUpdate() {
    if (unseen) {
        // Tells the frame loop to stop calling: nothing will look at this figure.
        Component::LateUpdate();
        return;
    }
    Pose();
}

void Skeleton::Pose() {
    // Read before any shift is written, since positions read back later would already include one.
    // A lost joint still gets an entry, which keeps the indices in step with the joints.
    if (restPlaces.size() != joints.size()) {
        restPlaces.clear();
        for (const auto& [name, joint] : joints)
            restPlaces.push_back(joint ? joint->localPosition() : Vec3{});
    }
    const Showing showing = Current();
    for (size_t i = 0; i < joints.size(); ++i) {
        const auto& [name, joint] = joints[i];
        if (!joint)
            continue;
        joint->SetLocalEulerAngles(Blend(showing, name, true));
        joint->SetLocalPosition(restPlaces[i] + Blend(showing, name, false));
    }
}

}  // namespace engine
