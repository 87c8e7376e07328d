// splitmix64: tiny, fast and good enough for audio noise and jitter.
#include "NoiseSource.h"

namespace engine {

uint64_t NoiseSource::NextBits() {
    state += 0x9e3779b97f4a7c15ULL;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float NoiseSource::Next() {
    return Range(-1.0f, 1.0f);
}

float NoiseSource::Range(float minInclusive, float maxExclusive) {
    // 24 bits fill a float's mantissa exactly, so the unit value never rounds up to 1.
    float unit = static_cast<float>(NextBits() >> 40) / 16777216.0f;
    return minInclusive + (maxExclusive - minInclusive) * unit;
}

}  // namespace engine
