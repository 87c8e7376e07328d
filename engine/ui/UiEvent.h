// A widget's event: listeners bound by the scene builder (persistent) and listeners added at run
// time. Removing all listeners removes only the run-time ones, so a screen that re-binds a button
// never loses what the layout wired to it.
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
  public:
    using Callback = std::function<void(Args...)>;
    using Key = typename Event<Args...>::Key;

    void AddPersistentListener(Callback callback) { persistent.Add(nullptr, std::move(callback)); }
    void AddListener(Key key, Callback callback) { runtime.Add(key, std::move(callback)); }
    void RemoveListener(Key key) { runtime.Remove(key); }
    void RemoveAllListeners() { runtime.Clear(); }
    size_t PersistentCount() const { return persistent.Count(); }
    size_t RuntimeCount() const { return runtime.Count(); }

    // Persistent listeners first, then run-time ones in the order they were added.
    void Invoke(Args... args) const {
        persistent.Invoke(args...);
        runtime.Invoke(args...);
    }

  private:
    Event<Args...> persistent;
    Event<Args...> runtime;
};

}  // namespace engine
