#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Random;

// Painting a picture from hashes between two draws must not change what the second draw gives,
// or a screen painted in a window would play differently from a headless run.
TEST(RandomTest, HashingLeavesTheSeededStreamWhereItWas) {
    Random::InitState(42);
    Random::Range(0, 1000);
    const int untouched = Random::Range(0, 1000);
    Random::InitState(42);
    Random::Range(0, 1000);
    unsigned mixed = 0;
    for (unsigned i = 0; i < 100; ++i)
        mixed ^= Random::Hash(i);
    EXPECT_NE(mixed, 0u);
    EXPECT_EQ(Random::Range(0, 1000), untouched);
}

TEST(RandomTest, NeighbouringIndicesHashFarApart) {
    std::set<unsigned> lowBytes;
    for (unsigned i = 0; i < 64; ++i) {
        EXPECT_EQ(Random::Hash(i), Random::Hash(i)) << i;
        lowBytes.insert(Random::Hash(i) & 0xFF);
    }
    EXPECT_GT(lowBytes.size(), 40u) << "neighbours share their low bits";
}

}  // namespace
