// Validity rules of mesh data.
#include "engine/render/MeshData.h"

namespace engine {

// Returns the first problem found, or an empty string for a usable mesh. Normals are required, one
// per vertex; colours and texture coordinates may be absent, but if present must also match the
// vertex count.
std::string MeshData::Problem() const {
    if (positions.empty()) {
        return "mesh has no vertices";
    }
    if (normals.size() != positions.size()) {
        return "mesh has " + std::to_string(normals.size()) + " normals for " +
               std::to_string(positions.size()) + " vertices";
    }
    if (!colors.empty() && colors.size() != positions.size()) {
        return "mesh has " + std::to_string(colors.size()) + " colours for " +
               std::to_string(positions.size()) + " vertices";
    }
    if (!uvs.empty() && uvs.size() != positions.size()) {
        return "mesh has " + std::to_string(uvs.size()) + " texture coordinates for " +
               std::to_string(positions.size()) + " vertices";
    }
    if (indices.empty() || indices.size() % 3 != 0) {
        return "mesh index count " + std::to_string(indices.size()) + " is not whole triangles";
    }
    for (uint32_t index : indices) {
        if (index >= positions.size()) {
            return "mesh index " + std::to_string(index) + " is past the last vertex";
        }
    }
    return {};
}

// Bakes the part's transform and tint into its vertices and adds them at the end. The part must be
// a different mesh, as the loop is bounded by its positions while this mesh's grow.
void MeshData::Append(const MeshData& part, const Mat4& model, Color tint) {
    // Earlier vertices without a colour become white, so the colours pushed below line up with
    // their own vertices.
    if (colors.size() < positions.size())
        colors.resize(positions.size(), Color{1, 1, 1, 1});
    // Texture coordinates stay one per vertex once either side has them.
    const bool textured = !uvs.empty() || !part.uvs.empty();
    if (textured)
        uvs.resize(positions.size());
    // Taken before any vertex is added: with 4 vertices already here, the part's index 2 becomes
    // 6.
    const auto first = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < part.positions.size(); ++i) {
        positions.push_back(model.MultiplyPoint(part.positions[i]));
        Vec3 n = i < part.normals.size() ? model.MultiplyVector(part.normals[i]) : Vec3::Up();
        // Normalizing removes any scale the model matrix put into the normal.
        normals.push_back(n.Normalized());
        Color c = i < part.colors.size() ? part.colors[i] : Color{1, 1, 1, 1};
        colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        if (textured)
            uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2{});
    }
    for (uint32_t index : part.indices)
        indices.push_back(first + index);
}

}  // namespace engine
