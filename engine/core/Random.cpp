/*
 * Serves integers and floats from one shared 64-bit Mersenne Twister and counts each engine step,
 * so a seed and a count are enough to rebuild a position in the stream.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr uint64_t DEFAULT_SEED = 0x5eed;

}  // namespace

Random::State& Random::Stream() {
    static State state{std::mt19937_64(DEFAULT_SEED), DEFAULT_SEED, 0};
    return state;
}

uint64_t Random::Draw() {
    State& state = Stream();
    ++state.draws;
    return state.engine();
}

void Random::InitState(uint64_t seed) {
    Stream() = State{std::mt19937_64(seed), seed, 0};
}

void Random::Restore(uint64_t seed, uint64_t draws) {
    InitState(seed);
    Stream().engine.discard(draws);
    Stream().draws = draws;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Taken in 64 bits, as the span of two ints can overflow int. For Range(-2, 3) it is 5, and a
    // draw of 13 gives -2 + 3 = 1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Draw() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(Draw() >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
