// The scale routine and the bookkeeping that lets a new animation replace a running one.
#include "game/ui/UIAnimationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace {

// Runs scale animations on transforms and keeps one entry per animation in the running list, so
// that a new request can cancel the old one on the same object. A request first stops and prunes
// old entries, then registers a new one under a fresh serial and starts ScaleRoutine. The routine
// reports its tweens and its end back through that serial. An entry counts as alive until its
// target is gone or both its routine and its tweens have ended, and Prune removes the rest.
engine::Vec3 Uniform(float size) {
    return {size, size, size};
}

}  // namespace

void UIAnimationManager::AnimationScalePreProcessor(engine::Transform* transform, float inTime,
                                                    TextAnimationType textAnimationType,
                                                    float fromSize, float toSize,
                                                    bool setObjectInactive, bool setObjectActive,
                                                    float delayToAnimate) {
    if (!transform)
        return;
    StopScaleAnimation(transform);
    Prune();
    uint64_t serial = nextSerial++;
    // The entry goes in before the routine starts, so that TweenScale and MarkDone can find it
    // even if the routine runs its first steps at once.
    running.push_back({serial, transform, {}, {}, false});
    ScaleRequest request{inTime,          textAnimationType, fromSize, toSize, setObjectInactive,
                         setObjectActive, delayToAnimate};
    engine::RoutineHandle handle = StartCoroutine(ScaleRoutine(transform, request, serial));
    // Looked up again by serial rather than kept as a pointer, because changes to the vector can
    // move or remove entries.
    if (Running* entry = Find(serial))
        entry->routine = handle;
}

void UIAnimationManager::StopScaleAnimation(engine::Transform* transform) {
    for (Running& entry : running) {
        if (entry.target.Get() != transform)
            continue;
        StopCoroutine(entry.routine);
        for (int id : entry.tweens)
            engine::Engine::Tweens().Cancel(id);
        // Clearing the target makes StillRunning false for this entry, so the Prune below removes
        // it without erasing inside the loop.
        entry.target.Reset();
    }
    Prune();
}

bool UIAnimationManager::IsAnimating(const engine::Transform* transform) const {
    return std::any_of(running.begin(), running.end(), [this, transform](const Running& entry) {
        return entry.target.Get() == transform && StillRunning(entry);
    });
}

// Target and request are taken by value because the coroutine outlives the call that made it. The
// target is checked again after each wait, since the object may be destroyed meanwhile; leaving
// without MarkDone is fine then, as an entry without a target already counts as ended.
engine::Routine UIAnimationManager::ScaleRoutine(engine::Ref<engine::Transform> target,
                                                 ScaleRequest request, uint64_t serial) {
    if (request.delayToAnimate > 0)
        co_await engine::WaitForSeconds(request.delayToAnimate);
    if (!target)
        co_return;
    if (request.setObjectActive)
        target->gameObject()->SetActive(true);
    switch (request.type) {
        case TextAnimationType::ScaleUp:
        case TextAnimationType::ScaleDown:
            target->SetLocalScale(Uniform(request.fromSize));
            TweenScale(*target, request.toSize, request.inTime, serial);
            break;
        case TextAnimationType::ButtonSingleClick:
            target->SetLocalScale(Uniform(request.fromSize));
            // A click goes to toSize and back in two halves: with sizes 1 and 0.9 and inTime 0.2,
            // it shrinks for 0.1 s and grows back for 0.1 s.
            TweenScale(*target, request.toSize, request.inTime / 2, serial);
            co_await engine::WaitForSeconds(request.inTime / 2);
            if (!target)
                co_return;
            TweenScale(*target, request.fromSize, request.inTime / 2, serial);
            break;
        default:
            break;
    }
    if (request.setObjectInactive) {
        // The wait counts from the start of the last tween, which gives a closing box time to
        // shrink before it disappears.
        co_await engine::WaitForSeconds(request.inTime);
        if (target)
            target->gameObject()->SetActive(false);
    }
    MarkDone(serial);
}

void UIAnimationManager::TweenScale(engine::Transform& target, float to, float duration,
                                    uint64_t serial) {
    // The id is stored with the entry so that StopScaleAnimation can cancel the tween even after
    // the routine has ended.
    int id = engine::Engine::Tweens().Scale(&target, Uniform(to), duration).id();
    if (Running* entry = Find(serial))
        entry->tweens.push_back(id);
}

// The pointer is good only until running next changes; null means that the entry has already been
// pruned.
UIAnimationManager::Running* UIAnimationManager::Find(uint64_t serial) {
    auto it = std::find_if(running.begin(), running.end(),
                           [serial](const Running& entry) { return entry.serial == serial; });
    return it == running.end() ? nullptr : &*it;
}

void UIAnimationManager::MarkDone(uint64_t serial) {
    if (Running* entry = Find(serial))
        entry->routineDone = true;
}

// An entry lives while its routine or any of its tweens still runs, so that a later call can
// stop a tween that outlived its routine.
bool UIAnimationManager::StillRunning(const Running& entry) const {
    if (!entry.target)
        return false;
    // An entry whose handle is not yet set counts as running, which covers the time between its
    // registration and the return of StartCoroutine.
    bool routineRunning = !entry.routineDone &&
                          (!entry.routine || engine::Engine::Routines().IsRunning(entry.routine));
    if (routineRunning)
        return true;
    return std::any_of(entry.tweens.begin(), entry.tweens.end(),
                       [](int id) { return engine::Engine::Tweens().IsTweening(id); });
}

void UIAnimationManager::Prune() {
    std::erase_if(running, [this](const Running& entry) { return !StillRunning(entry); });
}
