// The umpire at the bowler's end and his signals: out (entry 0), four and six.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/AnimationHandler.h"

#include <string>
#include <vector>

struct UmpireAnimationClips {
    int Runs = 0;
    std::string AnimationName;
    engine::AnimationClip AnimationClip;
};

class Umpire : public engine::Component {
  public:
    engine::Ref<AnimationHandler> animHandler;
    std::vector<UmpireAnimationClips> umpireAnimationClips;

    // Plays the signal for the runs and returns its clip name (empty when there is none).
    std::string PlayAnimation(int runs);
    void Start() override;
};
