// The scene singleton every manager and screen controller derives from.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace BrevaneUtils::Boilerplates {

template <typename T>
class Singleton : public engine::Component {
  public:
    // Survive scene loads (set by the scene data).
    bool shouldPersist = false;

    // The live instance, looked up again once the cached one is gone; none when absent.
    static T* Instance() {
        if (!_instance)
            _instance = engine::FindObjectOfType<T>();
        return _instance.Get();
    }

    void OnEnable() override {
        if (shouldPersist)
            engine::DontDestroyOnLoad(gameObject());
    }

  protected:
    static inline engine::Ref<T> _instance;
};

}  // namespace BrevaneUtils::Boilerplates
