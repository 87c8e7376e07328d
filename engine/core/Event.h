// A multicast callback. Listeners are keyed so that the one that subscribed can unsubscribe
// itself; invoking walks the list as it was, so listeners may unsubscribe while being called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;
    using Key = const void*;

    // Adds a listener under a key (usually the listener's own address).
    void Add(Key key, Callback callback) { Writable().push_back({key, std::move(callback)}); }
    // Removes the last listener added under the key, as removing one delegate does.
    void Remove(Key key) {
        if (!listeners)
            return;
        auto found = std::find_if(listeners->rbegin(), listeners->rend(),
                                  [key](const Listener& l) { return l.key == key; });
        if (found == listeners->rend())
            return;
        auto index = std::distance(found, listeners->rend()) - 1;
        std::vector<Listener>& list = Writable();
        list.erase(list.begin() + index);
    }
    void Clear() { listeners.reset(); }
    bool Empty() const { return Count() == 0; }
    size_t Count() const { return listeners ? listeners->size() : 0; }
    bool Contains(Key key) const {
        return listeners && std::any_of(listeners->begin(), listeners->end(),
                                        [key](const Listener& l) { return l.key == key; });
    }
    // Calls the listeners there were when the call began, even those removed on the way.
    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Listener>> snapshot = listeners;
        if (!snapshot)
            return;
        for (const Listener& l : *snapshot)
            l.callback(args...);
    }

  private:
    struct Listener {
        Key key;
        Callback callback;
    };
    // Copied on write while an Invoke walks it, so walking takes no copy of its own.
    std::vector<Listener>& Writable() {
        if (!listeners) {
            listeners = std::make_shared<std::vector<Listener>>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        }
        return *listeners;
    }
    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace engine
