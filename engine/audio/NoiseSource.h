// A small deterministic generator for sound synthesis. Sounds are built from an explicit seed
// with their own generator so that making them never moves the game's random sequence.
#pragma once

#include <cstdint>

namespace engine {

class NoiseSource {
  public:
    explicit NoiseSource(uint64_t seed) : state(seed) {}

    // Uniform in [-1, 1).
    float Next();
    // Uniform in [minInclusive, maxExclusive).
    float Range(float minInclusive, float maxExclusive);

  private:
    uint64_t NextBits();

    uint64_t state;
};

}  // namespace engine
