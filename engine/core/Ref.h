// A weak handle to an engine object that reads as none once the object is destroyed.
#pragma once

#include "engine/core/Object.h"

#include <cassert>
#include <type_traits>

namespace engine {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Object* base = object;
            index = base->InstanceIndex();
            generation = base->InstanceGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or nullptr when it was never set or has been destroyed.
    T* Get() const {
        Object* object = ObjectTable::Lookup(index, generation);
        return object ? static_cast<T*>(object) : nullptr;
    }
    // Reaching through a handle whose object is gone is a bug: a debug build stops there.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    // A destroyed object equals none, as the engine's objects do.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { index = generation = 0; }

  private:
    T* Live() const {
        T* object = Get();
        assert(object && "dereferencing a Ref whose object is gone or was never set");
        return object;
    }

    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace engine
