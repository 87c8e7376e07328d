// The grass of the ground: the outfield with its mowing bands and the ring round it cover the
// square of the ground once, every face turned up, so no point of it is drawn twice.
#include "game/scenes/StadiumDressing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::MeshData;
using engine::Vec3;

constexpr float GROUND_HALF = 150;

// How far up the face of triangle `t` turns (twice its area, seen from above).
float Upward(const MeshData& mesh, size_t t) {
    const Vec3& a = mesh.positions[mesh.indices[t]];
    const Vec3& b = mesh.positions[mesh.indices[t + 1]];
    const Vec3& c = mesh.positions[mesh.indices[t + 2]];
    return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
}

bool Contains(const MeshData& mesh, size_t t, float x, float z) {
    const Vec3* p[3] = {&mesh.positions[mesh.indices[t]], &mesh.positions[mesh.indices[t + 1]],
                        &mesh.positions[mesh.indices[t + 2]]};
    for (int i = 0; i < 3; ++i) {
        const Vec3& a = *p[i];
        const Vec3& b = *p[(i + 1) % 3];
        if ((b.z - a.z) * (x - a.x) - (b.x - a.x) * (z - a.z) < 0)
            return false;
    }
    return true;
}

int Cover(const MeshData& mesh, float x, float z) {
    int count = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        count += Upward(mesh, t) > 0 && Contains(mesh, t, x, z);
    return count;
}

TEST(GroundGrass, TheOutfieldAndTheRingCoverTheGroundOnceFacingUp) {
    const MeshData outfield = StadiumDressing::Outfield();
    const MeshData ring = StadiumDressing::Surround();
    for (const MeshData* mesh : {&outfield, &ring}) {
        ASSERT_TRUE(mesh->Problem().empty()) << mesh->Problem();
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3)
            EXPECT_GE(Upward(*mesh, t), 0) << "a face turned down is culled and leaves a hole";
    }
    // Off every line the meshes are built on, so a point is never on an edge.
    int twice = 0, never = 0;
    for (float z = -GROUND_HALF + 0.37f; z < GROUND_HALF; z += 3.1f) {
        for (float x = -GROUND_HALF + 0.41f; x < GROUND_HALF; x += 2.9f) {
            int n = Cover(outfield, x, z) + Cover(ring, x, z);
            twice += n > 1;
            never += n == 0;
        }
    }
    EXPECT_EQ(twice, 0) << "points of the ground drawn more than once";
    EXPECT_EQ(never, 0) << "points of the ground not drawn";
}

TEST(GroundGrass, TheBandsAlternateAcrossTheOutfield) {
    const MeshData outfield = StadiumDressing::Outfield();
    auto colourAt = [&](float x) {
        for (size_t t = 0; t + 2 < outfield.indices.size(); t += 3) {
            if (Upward(outfield, t) > 0 && Contains(outfield, t, x, 0.3f))
                return outfield.colors[outfield.indices[t]];
        }
        return engine::Color{};
    };
    std::vector<engine::Color> seen;
    for (float x = -70; x < 70; x += 7) {
        const engine::Color c = colourAt(x);
        if (std::find(seen.begin(), seen.end(), c) == seen.end())
            seen.push_back(c);
    }
    EXPECT_EQ(seen.size(), 2u) << "two colours of grass, band by band";
    EXPECT_FALSE(colourAt(-70) == colourAt(-63)) << "a band differs from its neighbour";
    EXPECT_TRUE(colourAt(-70) == colourAt(-56));
}

}  // namespace
