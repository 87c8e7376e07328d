// Tweens: a value driven from a start to an end over time, with delay, easing and loops.
// Each tween names a target object and stops by itself once that object is gone.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Transform;

enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    using Apply = std::function<void(float eased)>;

    int id() const { return tweenId; }
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    // Cycles to play; -1 repeats forever. A yoyo cycle is there and back again.
    Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
    Tween& SetIgnoreTimeScale(bool value = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

  private:
    friend class TweenManager;
    int tweenId = 0;
    Ref<Object> target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    int cycles = 1;
    int cyclesDone = 0;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool begun = false;
    bool finished = false;
    bool cancelled = false;
    std::function<void()> onStart;
    Apply apply;
    std::function<void()> onComplete;
};

class TweenManager {
  public:
    // A tween of eased progress in [0, 1]; `begin` runs when the delay has passed (reading the
    // start value then, as tweens do) and `apply` on every step.
    Tween& Progress(Object* target, float duration, std::function<void()> begin,
                    Tween::Apply apply);
    Tween& Value(Object* target, float from, float to, float duration,
                 std::function<void(float)> setter);
    Tween& Value(Object* target, std::function<float()> from, float to, float duration,
                 std::function<void(float)> setter);

    Tween& MoveLocal(Transform* transform, Vec3 to, float duration);
    Tween& MoveLocalX(Transform* transform, float to, float duration);
    Tween& MoveLocalY(Transform* transform, float to, float duration);
    Tween& Move(Transform* transform, Vec3 to, float duration);
    Tween& Scale(Transform* transform, Vec3 to, float duration);
    Tween& RotateLocal(Transform* transform, Vec3 eulerTo, float duration);
    Tween& RotateX(Transform* transform, float to, float duration);

    void Cancel(int id);
    void Cancel(const Object* target);
    bool IsTweening(int id) const;
    bool IsTweening(const Object* target) const;
    size_t Count() const;

    void Update(float deltaTime, float unscaledDeltaTime);
    void Clear() { tweens.clear(); }

  private:
    void Step(Tween& tween, float dt);
    std::vector<std::unique_ptr<Tween>> tweens;
    int nextId = 1;
};

}  // namespace engine
