// A behaviour attached to a game object, with the engine's lifecycle callbacks.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>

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
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Engine;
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

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
