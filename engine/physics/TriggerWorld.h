// Every enabled trigger volume, and the overlap test that runs after each fixed step.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class TriggerVolume;

class TriggerWorld {
  public:
    static void Add(TriggerVolume* volume);
    static void Remove(TriggerVolume* volume);
    // Raises the enter and exit events of this step; the engine calls it on the fixed step.
    static void Step();
    static size_t Count();

  private:
    struct State {
        std::vector<Ref<TriggerVolume>> volumes;
        std::set<std::pair<const TriggerVolume*, const TriggerVolume*>> touching;
    };
    static State& Get();
    static void EnsureHooked();
    static void Prune(State& state);
    static void TestMover(State& state, TriggerVolume& mover,
                          std::set<std::pair<const TriggerVolume*, const TriggerVolume*>>& now);
};

}  // namespace engine
