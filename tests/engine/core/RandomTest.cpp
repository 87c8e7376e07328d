#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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

// A kept match names its stream by the seed and the draws made since: restoring those two
// numbers must give the very draws the stream gave from there, whatever kind they were.
TEST(RandomTest, TheSeedAndTheCountOfDrawsRestoreTheStream) {
    Random::InitState(7);
    for (int i = 0; i < 37; ++i)
        i % 2 ? Random::Range(0, 100) : static_cast<int>(Random::Value() * 100);
    const Random::State here = Random::GetState();
    EXPECT_EQ(here.seed, 7u);
    EXPECT_EQ(here.draws, 37u);
    std::vector<int> next;
    for (int i = 0; i < 20; ++i)
        next.push_back(Random::Range(0, 1 << 30));
    Random::InitState(99);
    Random::Range(0, 10);
    Random::Restore(here.seed, here.draws);
    EXPECT_TRUE(Random::GetState() == here);
    for (int expected : next)
        EXPECT_EQ(Random::Range(0, 1 << 30), expected);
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
