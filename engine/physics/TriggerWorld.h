// Every enabled trigger volume, and the overlap test that runs after each fixed step.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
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
    using Pair = std::pair<const TriggerVolume*, const TriggerVolume*>;
    using RefPair = std::pair<Ref<TriggerVolume>, Ref<TriggerVolume>>;
    struct State {
        std::vector<Ref<TriggerVolume>> volumes;
        // Sorted, without repeats.
        std::vector<Pair> touching;
        // Kept between steps so that a step allocates nothing once they have grown.
        std::vector<Ref<TriggerVolume>> snapshot;
        std::vector<Pair> now;
        std::vector<RefPair> entered;
        std::vector<RefPair> exited;
    };
    static State& Get();
    static void EnsureHooked();
    static void Prune(State& state);
    static void TestMover(State& state, TriggerVolume& mover);
    static void Differences(State& state);
    static void Tell(State& state);
};

}  // namespace engine
