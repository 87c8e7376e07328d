// A multicast callback. Listeners are keyed so that the one that subscribed can unsubscribe
// itself; invoking walks a copy, so listeners may unsubscribe while being called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;
    using Key = const void*;

    // Adds a listener under a key (usually the listener's own address).
    void Add(Key key, Callback callback) { listeners.push_back({key, std::move(callback)}); }
    // Removes the last listener added under the key, as removing one delegate does.
    void Remove(Key key) {
        auto it = std::find_if(listeners.rbegin(), listeners.rend(),
                               [key](const Listener& l) { return l.key == key; });
        if (it != listeners.rend())
            listeners.erase(std::next(it).base());
    }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }
    size_t Count() const { return listeners.size(); }
    bool Contains(Key key) const {
        return std::any_of(listeners.begin(), listeners.end(),
                           [key](const Listener& l) { return l.key == key; });
    }
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (const Listener& l : snapshot)
            l.callback(args...);
    }

  private:
    struct Listener {
        Key key;
        Callback callback;
    };
    std::vector<Listener> listeners;
};

}  // namespace engine
