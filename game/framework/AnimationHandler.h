// Plays a figure's clips by name and answers how long a clip lasts.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

struct AnimationStateData {
    int stateNumber = 0;
    std::string StateName;
    float animationSpeed = 1;
    float normalizedTransitionDuration = 0;
    float normalizedTimeOffset = 0;
    float normalizedTransitionTime = 0;
    float currentAnimationDuration = 0;
};

class AnimationHandler : public engine::Component {
  public:
    // The figure's animator; the one on the same object when the scene data sets none.
    engine::Ref<engine::Animator> anim;
    // Set by the scene data or taken from the animator: the figure's clips, in order.
    std::vector<engine::AnimationClip> animClipList;
    std::vector<std::string> ClipNames;
    std::vector<AnimationStateData> AnimationStateDataList;
    int layer = -1;
    float animationSpeed = 1;
    // The blend into each clip, as a share of the clip it follows; every state starts with it.
    float normalizedTransitionDuration = 0;
    float normalizedTimeOffset = 0;
    float normalizedTransitionTime = 0;
    float currentAnimationDuration = 0;

    void Awake() override;
    // Plays every state of that name; a name without a clip plays nothing.
    void PlayAnimationByName(const std::string& name);
    // Seconds of the first clip with that name; 1 when there is none.
    float GetAnimationLength(const std::string& name) const;
    bool AnimatorIsPlaying();
};
