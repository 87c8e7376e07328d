// Poses a figure's joints from the clip its animator plays: each joint's rotation is sampled
// from that clip's pose, and during a cross-fade blended from the clip being left.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/PoseClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Skeleton : public Component {
  public:
    Ref<Animator> anim;
    std::vector<std::pair<std::string, Ref<Transform>>> joints;
    // Shared by every figure of a kind.
    std::shared_ptr<const std::vector<PoseClip>> poses;
    // The pose of clips that have none of their own (a family of strokes, say); empty for rest.
    std::string fallbackPose;

    // The joint's angles for what the animator shows now.
    Vec3 JointAngles(const std::string& joint) const;
    void LateUpdate() override;

  private:
    const PoseClip* PoseFor(const AnimationClip* clip) const;
    Vec3 Sampled(const AnimationClip* clip, float normalizedTime, const std::string& joint) const;
};

}  // namespace engine
