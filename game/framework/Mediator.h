// A singleton that gathers, once at its start, every data object of one kind through a static
// callback to which each of those objects has subscribed itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/framework/HashSet.h"
#include "game/framework/Singleton.h"

namespace BrevaneUtils::Boilerplates {

template <typename C, typename M>
class Mediator : public Singleton<M> {
  public:
    using AddToRegistryCallback = engine::Event<HashSet<C*>&>;

    // One per closed mediator type; components add and remove themselves, keyed by address.
    static inline AddToRegistryCallback AddToRegistry;

    HashSet<C*> registry;
    int registryCount = 0;

    // Run to completion by the boot sequence; the base waits one frame.
    virtual engine::Routine ScriptInit() { co_await engine::NextFrame(); }
    virtual void ExecuteActionOnEntireRegistry() {}

    void Start() override {
        registry = HashSet<C*>();
        if (!AddToRegistry.Empty())
            AddToRegistry.Invoke(registry);
        registryCount = registry.Count();
    }
};

}  // namespace BrevaneUtils::Boilerplates
