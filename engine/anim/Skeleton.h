// Poses a figure's joints from the clip its animator plays: each joint's rotation and its shift
// from its rest place are sampled from that clip's pose, and during a cross-fade blended from the
// clip being left. A pose tied to an animator flag stands in for the plain one while it is set.
// A figure nobody sees (a headless run) is not posed each frame; its joints stay at rest, and one
// asked for through Joint() is posed then.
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
    // Set before the first frame when nothing will ever draw the figure.
    bool unseen = false;

    // The joint's angles for what the animator shows now.
    Vec3 JointAngles(const std::string& joint) const;
    // The joint's shift from its rest place for what the animator shows now.
    Vec3 JointOffset(const std::string& joint) const;
    // The named joint, posed for what the animator shows now; null when there is none.
    Transform* Joint(const std::string& name);
    // How often an unseen skeleton was posed because a joint was asked for.
    int PosesOnRead() const { return posesOnRead; }
    void LateUpdate() override;

  private:
    struct Showing {
        const PoseClip* now = nullptr;
        float nowTime = 0;
        const PoseClip* leaving = nullptr;
        float leavingTime = 0;
        float weight = 1;
    };
    Showing Current() const;
    const PoseClip* PoseFor(const AnimationClip* clip) const;
    // A joint's angles (or its shift) for what is shown, blended across a fade.
    static Vec3 Blend(const Showing& showing, const std::string& joint, bool angles);
    // Where each joint stands with no pose on it, taken the first time the skeleton poses.
    std::vector<Vec3> restPlaces;
    int posesOnRead = 0;
    void Pose();
};

}  // namespace engine
