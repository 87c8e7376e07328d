// What a data object implements to join its mediator's registry.
#pragma once

#include "game/framework/HashSet.h"

namespace BrevaneUtils::Boilerplates {

template <typename T>
class IMediatorComponent {
  public:
    virtual ~IMediatorComponent() = default;
    // Adds the implementer to the set, and does nothing else.
    virtual void AddToMediatorRegistry(HashSet<T*>& registry) = 0;
};

}  // namespace BrevaneUtils::Boilerplates
