// Merging parts into one mesh, and a renderer's flipbook picking its frame by texture offset.
#include "engine/render/MeshData.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Vec3;

// Covers two ways of putting several meshes behind one: joining their vertices with Append, and
// letting a MeshRenderer choose one mesh of a sheet. Joined parts are told apart by the vertex
// count before the join, which is also what their indices are shifted by. The sheet tests use
// empty meshes and compare pointers, since only the identity of the mesh returned by Shown
// matters.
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
    const size_t own = merged.positions.size();
    merged.Append(engine::MeshFactory::Box({1, 1, 1}), Mat4::Identity(), Color{0, 1, 0, 1});
    ASSERT_EQ(merged.colors.size(), merged.positions.size());
    EXPECT_EQ(merged.colors[0], (Color{1, 1, 1, 1}));
    EXPECT_EQ(merged.colors[own], (Color{0, 1, 0, 1}));
    EXPECT_EQ(merged.Problem(), "");
}

TEST(MeshRendererSheet, TheTextureOffsetPicksTheFrame) {
    engine::MeshRenderer renderer;
    // Six separate objects for 3 columns by 2 rows, so no two frames share a pointer.
    for (int i = 0; i < 6; ++i)
        renderer.sheet.push_back(std::make_shared<const MeshData>());
    renderer.sheetColumns = 3;
    renderer.sheetRows = 2;
    struct Case {
        // x runs across the columns and y goes negative down the rows: {2/3, -0.5} is column 2 of
        // row 1, frame 1 * 3 + 2 = 5. The offset {5, -9} lies outside the sheet and is held at the
        // last column and row, again 5; wrapping round would give 0.
        engine::Vec2 offset;
        size_t frame;
    };
    // Steps of a third and a half, as the flipbook adds them, land on each cell.
    for (Case c : {Case{{0, 0}, 0}, Case{{1.0f / 3, 0}, 1}, Case{{1.0f / 3 + 1.0f / 3, 0}, 2},
                   Case{{0, -0.5f}, 3}, Case{{2.0f / 3, -0.5f}, 5}, Case{{5, -9}, 5}}) {
        renderer.textureOffset = c.offset;
        EXPECT_EQ(renderer.Shown(), renderer.sheet[c.frame]) << c.offset.x << "," << c.offset.y;
    }
}

TEST(MeshRendererSheet, WithoutASheetTheMeshIsShown) {
    engine::MeshRenderer renderer;
    renderer.mesh = std::make_shared<const MeshData>();
    renderer.textureOffset = {0.5f, -0.5f};
    EXPECT_EQ(renderer.Shown(), renderer.mesh);
    renderer.sheet = {std::make_shared<const MeshData>()};
    // With no rows there is no cell to pick, so the mesh is shown although the sheet is not empty.
    renderer.sheetRows = 0;
    EXPECT_EQ(renderer.Shown(), renderer.mesh);
}

}  // namespace
