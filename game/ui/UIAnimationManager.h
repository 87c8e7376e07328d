// Scales panels and buttons in and out: a dialog's pop, a button's press feedback, a counter's
// pulse. Every animation runs as a routine of the manager, on scaled time.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/framework/Singleton.h"
#include "game/ui/ShellTypes.h"

#include <cstdint>
#include <vector>

class UIAnimationManager : public BrevaneUtils::Boilerplates::Singleton<UIAnimationManager> {
  public:
    // Waits delayToAnimate, shows the object if asked, scales it by type, then hides it inTime
    // later if asked. A new call for the same object replaces the one still running on it, so a
    // box closed and at once reopened is not hidden by the old close.
    void AnimationScalePreProcessor(engine::Transform* transform, float inTime,
                                    TextAnimationType textAnimationType, float fromSize,
                                    float toSize, bool setObjectInactive, bool setObjectActive,
                                    float delayToAnimate);
    // Ends the animation running on the object, if any, leaving its scale where it is.
    void StopScaleAnimation(engine::Transform* transform);
    bool IsAnimating(const engine::Transform* transform) const;

  private:
    struct ScaleRequest {
        float inTime = 0;
        TextAnimationType type = TextAnimationType::None;
        float fromSize = 1;
        float toSize = 1;
        bool setObjectInactive = false;
        bool setObjectActive = false;
        float delayToAnimate = 0;
    };
    struct Running {
        uint64_t serial = 0;
        engine::Ref<engine::Transform> target;
        engine::RoutineHandle routine;
        std::vector<int> tweens;
        bool routineDone = false;
    };

    engine::Routine ScaleRoutine(engine::Ref<engine::Transform> target, ScaleRequest request,
                                 uint64_t serial);
    void TweenScale(engine::Transform& target, float to, float duration, uint64_t serial);
    Running* Find(uint64_t serial);
    void MarkDone(uint64_t serial);
    bool StillRunning(const Running& entry) const;
    void Prune();

    std::vector<Running> running;
    uint64_t nextSerial = 1;
};
