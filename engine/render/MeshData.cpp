// Validity rules of mesh data.
#include "engine/render/MeshData.h"

namespace engine {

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

}  // namespace engine
