// Plays a figure's clips by name and answers how long a clip lasts.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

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
    // Set by the scene data: the clips of the figure's animator, in order.
    std::vector<engine::AnimationClip> animClipList;
    std::vector<std::string> ClipNames;
    std::vector<AnimationStateData> AnimationStateDataList;
    int layer = -1;
    float animationSpeed = 1;

    void Awake() override;
    // Seconds of the first clip with that name; 1 when there is none.
    float GetAnimationLength(const std::string& name) const;
};
