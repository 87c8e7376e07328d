// Hands one named clip event of a figure's animator (a bowler's release frame, a batsman's
// contact frame) to whoever listens.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>

class AnimationEventRelay : public engine::Component {
  public:
    std::string eventName;
    std::function<void()> AnimationEventCallDelegate;

    void SendAnimationCall();
    void Awake() override;
    void OnDestroy() override;
};

class BowlerAnimationEventRelay : public AnimationEventRelay {};
class BatsmanAnimationEventRelay : public AnimationEventRelay {};
