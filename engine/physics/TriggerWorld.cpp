/*
 * Finds which trigger volumes overlap and tells both sides when contact starts or ends. Each step
 * collects the pairs touched by active movers, compares them with the pairs of the step before,
 * and only then calls listeners. The lists live in one shared state, and adding a volume makes
 * sure the step is attached to the engine's fixed-step hook.
 */
#include "engine/physics/TriggerWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerVolume.h"

#include <algorithm>

namespace engine {

namespace {

// The key under which the world listens to the engine's fixed step.
constexpr int HOOK_KEY = 0;

}  // namespace

TriggerWorld::State& TriggerWorld::Get() {
    // Built on first use, so a volume can register whatever the order of static initialisation.
    static State state;
    return state;
}

void TriggerWorld::EnsureHooked() {
    Event<>& hook = Engine::FixedStepHook();
    // The address of HOOK_KEY identifies the listener, not its value. Without this check each
    // added volume would attach another Step, and one fixed step would run several.
    if (!hook.Contains(&HOOK_KEY))
        hook.Add(&HOOK_KEY, [] { Step(); });
}

void TriggerWorld::Add(TriggerVolume* volume) {
    State& state = Get();
    Prune(state);
    state.volumes.emplace_back(volume);
    EnsureHooked();
}

void TriggerWorld::Remove(TriggerVolume* volume) {
    State& state = Get();
    std::erase_if(state.volumes, [volume](const Ref<TriggerVolume>& v) { return v == volume; });
    // `touching` holds raw pointers, so pairs with this volume must go before it does. Later steps
    // therefore raise no exit for them, and a volume enabled again while overlapping enters anew.
    std::erase_if(state.touching, [volume](const Pair& pair) {
        return pair.first == volume || pair.second == volume;
    });
}

size_t TriggerWorld::Count() {
    State& state = Get();
    Prune(state);
    return state.volumes.size();
}

void TriggerWorld::Prune(State& state) {
    std::erase_if(state.volumes, [](const Ref<TriggerVolume>& v) { return !v; });
}

void TriggerWorld::TestMover(State& state, TriggerVolume& mover) {
    Vec3 to = mover.WorldCenter();
    // Without a previous centre the path has no length, so the mover is tested where it stands.
    Vec3 from = mover.hasLastCenter ? mover.lastCenter : to;
    mover.lastCenter = to;
    mover.hasLastCenter = true;
    // A moving box is swept as a sphere of half its x size: a size of (2, 1, 1) gives a radius of
    // 1.
    float sweep = mover.shape == TriggerShape::Sphere ? mover.radius : mover.size.x * 0.5f;
    for (const Ref<TriggerVolume>& other : state.volumes) {
        TriggerVolume* o = other.Get();
        if (!o || o == &mover || !o->isActiveAndEnabled())
            continue;
        // The mover at the lower address does the test and comes first in the pair. This gives the
        // pair the same order in each step, which the comparison in Differences relies on.
        if (o->moving && o < &mover)
            continue;  // a pair of movers is tested once
        if (o->TouchesSweep(from, to, sweep))
            state.now.emplace_back(&mover, o);
    }
}

void TriggerWorld::Step() {
    State& state = Get();
    Prune(state);
    state.now.clear();
    state.snapshot.assign(state.volumes.begin(), state.volumes.end());
    for (const Ref<TriggerVolume>& v : state.snapshot) {
        if (TriggerVolume* mover = v.Get(); mover && mover->moving && mover->isActiveAndEnabled())
            TestMover(state, *mover);
    }
    // Differences needs sorted lists for its binary searches, and std::unique removes only
    // neighbouring repeats.
    std::sort(state.now.begin(), state.now.end());
    state.now.erase(std::unique(state.now.begin(), state.now.end()), state.now.end());
    // From here `now` holds the pairs of the step before.
    state.touching.swap(state.now);
    // Both difference lists are complete before a listener runs, since a listener that disables a
    // volume changes `touching` through Remove.
    Differences(state);
    Tell(state);
}

void TriggerWorld::Differences(State& state) {
    state.entered.clear();
    state.exited.clear();
    // Turns raw pointers into Refs, so that Tell can notice a volume destroyed by an earlier
    // listener.
    auto toRefs = [](const Pair& pair) {
        return RefPair{const_cast<TriggerVolume*>(pair.first),
                       const_cast<TriggerVolume*>(pair.second)};
    };
    // If pairs 1-2 and 1-3 touched before and 1-3 and 2-3 touch now, 2-3 has entered and 1-2 has
    // exited; 1-3 is in both lists and raises nothing.
    for (const Pair& pair : state.touching) {
        if (!std::binary_search(state.now.begin(), state.now.end(), pair))
            state.entered.push_back(toRefs(pair));
    }
    for (const Pair& pair : state.now) {
        if (!std::binary_search(state.touching.begin(), state.touching.end(), pair))
            state.exited.push_back(toRefs(pair));
    }
}

// Listeners may disable or destroy volumes: each side is checked before it is told.
void TriggerWorld::Tell(State& state) {
    // Exits go first, so a volume passing from one neighbour to another in one step hears of
    // leaving before arriving.
    for (auto& [a, b] : state.exited) {
        if (a && b) {
            a->onTriggerExit.Invoke(*b);
            if (a && b)
                b->onTriggerExit.Invoke(*a);
        }
    }
    for (auto& [a, b] : state.entered) {
        // An enter needs both sides still active, as an earlier listener may have disabled one. An
        // exit asks only that both still exist.
        if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) {
            a->onTriggerEnter.Invoke(*b);
            if (a && b)
                b->onTriggerEnter.Invoke(*a);
        }
    }
}

}  // namespace engine
