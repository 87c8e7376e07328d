// A behaviour attached to a game object, with the engine's lifecycle callbacks.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left empty here: a class that does not override one is noticed at its first call, and the
    // frame loop stops calling it.
    virtual void Update() { idle |= IDLE_UPDATE; }
    virtual void LateUpdate() { idle |= IDLE_LATE_UPDATE; }
    virtual void FixedUpdate() { idle |= IDLE_FIXED_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The window was minimised or sent to the background (true), or shown again (false).
    virtual void OnWindowHidden(bool /*hidden*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Engine;
    static constexpr uint8_t IDLE_UPDATE = 1;
    static constexpr uint8_t IDLE_LATE_UPDATE = 2;
    static constexpr uint8_t IDLE_FIXED_UPDATE = 4;
    uint8_t idle = 0;
    GameObject* owner = nullptr;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    // True between OnEnable and OnDisable, so each runs once per change of state.
    bool enableCalled = false;
    size_t engineIndex = static_cast<size_t>(-1);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

// Asked of every component in every phase of every frame.
inline bool Component::isActiveAndEnabled() const {
    return enabledSelf && owner && owner->activeInHierarchy() && !IsPendingDestroy();
}

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
