/*
 * Creates tweens and advances them once per Update. The typed helpers all reduce to Progress,
 * which stores a begin callback and an apply callback; Step then counts down the delay, runs the
 * begin callback once, works out the position within the cycle and passes the eased value to
 * apply. Cancelling or finishing only sets a flag, and Update removes flagged tweens after its
 * loop, so callbacks can add or cancel tweens while the loop runs.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// Negative delays count as none.
Tween& Tween::SetDelay(float seconds) {
    delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetLoops(int value, LoopType type) {
    // Zero would make no sense as a count and plays once; a negative count never satisfies the
    // limit test in Step, so it repeats until cancelled.
    cycles = value == 0 ? 1 : value;
    loopType = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

// The returned reference serves for chaining setters. It stays valid while the list grows, because
// each tween is allocated separately, but dies when Update removes the tween, so keep the id for
// later use.
Tween& TweenManager::Progress(Object* target, float duration, std::function<void()> begin,
                              Tween::Apply apply) {
    auto tween = std::make_unique<Tween>();
    tween->tweenId = nextId++;
    tween->target = target;
    tween->duration = duration;
    tween->onStart = std::move(begin);
    tween->apply = std::move(apply);
    tweens.push_back(std::move(tween));
    return *tweens.back();
}

Tween& TweenManager::Value(Object* target, float from, float to, float duration,
                           std::function<void(float)> setter) {
    return Progress(target, duration, nullptr,
                    [=, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

Tween& TweenManager::Value(Object* target, std::function<float()> from, float to, float duration,
                           std::function<void(float)> setter) {
    // Shared by the two callbacks: the first writes the start value once the delay is over, the
    // second reads it on every step.
    auto start = std::make_shared<float>(0.0f);
    return Progress(
        target, duration, [start, from = std::move(from)] { *start = from(); },
        [start, to, setter = std::move(setter)](float t) { setter(Lerp(*start, to, t)); });
}

namespace {

// A tween of a vector read from the transform when the tween begins.
template <typename Get, typename Set>
Tween& VectorTween(TweenManager& manager, Transform* transform, Vec3 to, float duration, Get get,
                   Set set) {
    auto start = std::make_shared<Vec3>();
    // The callbacks hold a Ref rather than the raw pointer; Update checks the target before each
    // Step, so they are not run for a transform already gone.
    Ref<Transform> ref(transform);
    return manager.Progress(
        transform, duration, [start, ref, get] { *start = get(*ref); },
        [start, ref, to, set](float t) { set(*ref, Vec3::Lerp(*start, to, t)); });
}

}  // namespace

Tween& TweenManager::MoveLocal(Transform* transform, Vec3 to, float duration) {
    return VectorTween(
        *this, transform, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween& TweenManager::MoveLocalX(Transform* transform, float to, float duration) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref] { return ref->localPosition().x; }, to, duration,
        [ref](float x) {
            // The other axes are read afresh on each step, so an X and a Y tween can run on one
            // transform together.
            Vec3 p = ref->localPosition();
            ref->SetLocalPosition({x, p.y, p.z});
        });
}

Tween& TweenManager::MoveLocalY(Transform* transform, float to, float duration) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref] { return ref->localPosition().y; }, to, duration,
        [ref](float y) {
            Vec3 p = ref->localPosition();
            ref->SetLocalPosition({p.x, y, p.z});
        });
}

Tween& TweenManager::Move(Transform* transform, Vec3 to, float duration) {
    return VectorTween(
        *this, transform, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween& TweenManager::Scale(Transform* transform, Vec3 to, float duration) {
    return VectorTween(
        *this, transform, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

Tween& TweenManager::RotateLocal(Transform* transform, Vec3 eulerTo, float duration) {
    return VectorTween(
        *this, transform, eulerTo, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); });
}

Tween& TweenManager::RotateX(Transform* transform, float to, float duration) {
    // Kept as an angle of its own: reading it back from a rotation would fold 90 degrees.
    auto start = std::make_shared<Vec3>();
    Ref<Transform> ref(transform);
    return Progress(
        transform, duration, [start, ref] { *start = ref->localEulerAngles(); },
        [start, ref, to](float t) {
            // Builds a rotation about the x axis alone, so any y or z rotation the transform had
            // is replaced from the first step.
            ref->SetLocalRotation(Quat::AngleAxis(Lerp(start->x, to, t), {1, 0, 0}));
        });
}

// Only flags the tween, which stays in the list until the next removal in Update; erasing here
// would shift the list under a running Update.
void TweenManager::Cancel(int id) {
    for (auto& t : tweens) {
        if (t->tweenId == id)
            t->cancelled = true;
    }
}

void TweenManager::Cancel(const Object* target) {
    for (auto& t : tweens) {
        if (t->target.Get() == target)
            t->cancelled = true;
    }
}

bool TweenManager::IsTweening(int id) const {
    return std::any_of(tweens.begin(), tweens.end(), [id](const auto& t) {
        // Step sets finished before calling onComplete, so inside that callback the tween already
        // reads as over.
        return t->tweenId == id && !t->cancelled && !t->finished;
    });
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(tweens.begin(), tweens.end(), [target](const auto& t) {
        return t->target.Get() == target && !t->cancelled && !t->finished;
    });
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const auto& t) { return !t->cancelled && !t->finished; }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // The count is fixed up front, so tweens added by callbacks take their first step in the next
    // Update.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.cancelled || tween.finished)
            continue;
        if (!tween.target.Get()) {
            // A tween whose target is gone ends without calling onComplete.
            tween.cancelled = true;
            continue;
        }
        Step(tween, tween.unscaled ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens, [](const auto& t) { return t->cancelled || t->finished; });
}

void TweenManager::Step(Tween& tween, float dt) {
    if (tween.delay > 0) {
        tween.delay -= dt;
        if (tween.delay > 0)
            return;
        // Time left over after the delay goes into the tween: a delay of 0.5 with a step of 0.75
        // starts it 0.25 seconds in.
        dt = -tween.delay;
        tween.delay = 0;
    }
    if (!tween.begun) {
        tween.begun = true;
        if (tween.onStart)
            tween.onStart();
        // The start callback may have cancelled this very tween, in which case nothing is applied.
        if (tween.cancelled)
            return;
    }
    bool yoyo = tween.loopType == LoopType::Yoyo;
    float cycleLength = yoyo ? tween.duration * 2 : tween.duration;
    tween.elapsed += dt;
    // One long step can cover several cycles: with a duration of 1, endless restarts and 2.5
    // elapsed, two cycles are taken off and 0.5 remains. A zero length finishes at once even when
    // endless, which avoids looping forever here and dividing by zero below.
    while (!tween.finished && tween.elapsed >= cycleLength) {
        ++tween.cyclesDone;
        if ((tween.cycles >= 0 && tween.cyclesDone >= tween.cycles) || cycleLength <= 0) {
            tween.finished = true;
        } else {
            tween.elapsed -= cycleLength;
        }
    }
    float raw;
    if (tween.finished) {
        // The last step lands exactly on an end of the curve, and a yoyo ends where it began.
        raw = yoyo ? 0.0f : 1.0f;
    } else {
        float local = tween.elapsed / tween.duration;
        // The second half of a yoyo runs backwards: with duration 2 and 3 elapsed, local is 1.5
        // and raw is 0.5.
        raw = yoyo && local > 1 ? 2 - local : local;
    }
    if (tween.apply)
        tween.apply(Evaluate(tween.ease, raw));
    if (tween.finished && tween.onComplete)
        tween.onComplete();
}

}  // namespace engine
