// Merging parts into one mesh, and the rules of mesh data with texture coordinates.
#include "engine/render/MeshData.h"
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Vec3;

// Joins boxes and planes with MeshData::Append and checks that colours, texture coordinates and
// indices still belong to the right vertices afterwards. A joined part lands behind the vertices
// already there, so its first vertex sits at the old vertex count and its indices are raised by
// that count. Arrays that only one side brought along must be filled up for the other side, and
// Problem serves as the check that the result is consistent.
TEST(MeshDataAppend, PlacesTintsAndReindexesEachPart) {
    MeshData box = engine::MeshFactory::Box({1, 1, 1});
    MeshData merged;
    merged.Append(box, Mat4::Identity(), Color{1, 0, 0, 1});
    merged.Append(box, Mat4::Translate({10, 0, 0}), Color{0, 0, 1, 1});
    ASSERT_EQ(merged.positions.size(), 2 * box.positions.size());
    EXPECT_EQ(merged.Problem(), "");
    EXPECT_EQ(merged.TriangleCount(), 2 * box.TriangleCount());
    const size_t second = box.positions.size();
    EXPECT_FLOAT_EQ(merged.positions[second].x, box.positions[0].x + 10);
    EXPECT_EQ(merged.colors[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(merged.colors[second], (Color{0, 0, 1, 1}));
    EXPECT_EQ(merged.indices[box.indices.size()], box.indices[0] + second);
}

TEST(MeshDataAppend, KeepsTheColoursOfAMeshThatHadNone) {
    MeshData merged = engine::MeshFactory::Box({1, 1, 1});
    // Taken before Append, because this count is where the added box will begin.
    const size_t own = merged.positions.size();
    merged.Append(engine::MeshFactory::Box({1, 1, 1}), Mat4::Identity(), Color{0, 1, 0, 1});
    ASSERT_EQ(merged.colors.size(), merged.positions.size());
    // The first box was never given a colour, so its vertices count as white once the second
    // brings a tint.
    EXPECT_EQ(merged.colors[0], (Color{1, 1, 1, 1}));
    EXPECT_EQ(merged.colors[own], (Color{0, 1, 0, 1}));
    EXPECT_EQ(merged.Problem(), "");
}

TEST(MeshDataAppend, KeepsTextureCoordinatesBesideTheirVertices) {
    MeshData quad = engine::MeshFactory::Plane(1, 1, 1);
    quad.uvs.assign(quad.positions.size(), engine::Vec2{0.25f, 0.75f});
    MeshData merged = engine::MeshFactory::Box({1, 1, 1});
    const size_t own = merged.positions.size();
    merged.Append(quad, Mat4::Identity(), Color{1, 1, 1, 1});
    // The third part has no coordinates but follows one that has, so filling up must work after
    // such a part as well as before it.
    merged.Append(engine::MeshFactory::Box({1, 1, 1}), Mat4::Identity(), Color{1, 1, 1, 1});
    ASSERT_EQ(merged.uvs.size(), merged.positions.size());
    EXPECT_EQ(merged.Problem(), "");
    EXPECT_FLOAT_EQ(merged.uvs[0].x, 0) << "a part without coordinates reads from the corner";
    EXPECT_FLOAT_EQ(merged.uvs[own].x, 0.25f);
    EXPECT_FLOAT_EQ(merged.uvs[own].y, 0.75f);
    EXPECT_FLOAT_EQ(merged.uvs.back().y, 0);
}

TEST(MeshDataProblem, TextureCoordinatesMustBeOnePerVertex) {
    MeshData quad = engine::MeshFactory::Plane(1, 1, 1);
    // One entry too few is a fault, although having none at all is allowed; the push_back below
    // makes up the difference.
    quad.uvs.assign(quad.positions.size() - 1, engine::Vec2{});
    EXPECT_NE(quad.Problem().find("texture coordinates"), std::string::npos) << quad.Problem();
    quad.uvs.push_back({});
    EXPECT_EQ(quad.Problem(), "");
}

}  // namespace
