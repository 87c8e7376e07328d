// The one source of randomness: seedable, so tests and autoplay runs replay exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // Where the stream stands; restoring it later leaves what was drawn in between out of it.
    // The seed and the count of draws since it name the same place in two numbers, small
    // enough to keep with what it is to repeat.
    struct State {
        std::mt19937_64 engine;
        uint64_t seed = 0;
        uint64_t draws = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(uint64_t seed);
    static State GetState() { return Stream(); }
    static void SetState(const State& state) { Stream() = state; }
    // The stream at `draws` draws after `seed`.
    static void Restore(uint64_t seed, uint64_t draws);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is
    // empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // Repeatable variety from an index (a seat, a pixel) that leaves the seeded stream alone, so
    // what is painted never changes what is played.
    static constexpr unsigned Hash(unsigned x) {
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        x *= 0x846ca68bU;
        x ^= x >> 16;
        return x;
    }

  private:
    static State& Stream();
    static uint64_t Draw();
};

}  // namespace engine
