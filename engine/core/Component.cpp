/*
 * Ties a component to its owner's active state and to the engine's registry and coroutine
 * scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    Engine::Unregister(this);
}

Transform* Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool value) {
    if (enabledSelf == value)
        return;
    enabledSelf = value;
    // Before Awake, during a scene build or under an inactive object only the flag changes;
    // GameObject reads it when it wakes the component.
    if (!owner->activeInHierarchy() || Engine::IsBuildingScene() || !awoken)
        return;
    if (value && !enableCalled) {
        enableCalled = true;
        OnEnable();
    } else if (!value && enableCalled) {
        enableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An inactive object starts nothing, and the caller gets an empty handle.
    if (!owner->activeInHierarchy())
        return {};
    return Engine::Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle)
        Engine::Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Routines().StopAll(this);
}

}  // namespace engine
