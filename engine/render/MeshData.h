// Triangle mesh data handed to the renderer: positions, normals, optional colours and texture
// coordinates, indices.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Triangles wind counter-clockwise when seen from the side their normals face.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    // Per-vertex colours multiplied with the draw colour; empty means white.
    std::vector<Color> colors;
    // Per-vertex texture coordinates, from the picture's top-left corner with v running down
    // (the order its rows are painted in); empty means the mesh carries no picture.
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    // Adds `part` placed by `model`, its vertices tinted `tint`, so many static parts draw as one
    // mesh (the stands, the crowd).
    void Append(const MeshData& part, const Mat4& model, Color tint);
    // Empty when the data can be drawn, otherwise what is wrong with it.
    std::string Problem() const;
};

}  // namespace engine
