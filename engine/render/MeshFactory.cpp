// Generated meshes, centred on the origin with Y up: the parts the stadium and figures are made of.
#include "engine/render/MeshFactory.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

namespace {

// With fewer than three sides a ring encloses no area, so Sphere, Cylinder and Capsule all raise
// their count to this.
constexpr int MIN_SEGMENTS = 3;
// Two rings give a sphere three rows: pole, equator, pole. With one ring both rows would be poles
// and no triangle would survive. Capsule halves this, as it counts rings per half sphere.
constexpr int MIN_RINGS = 2;

// Zero itself passes without a warning. NaN fails the comparison, so it also ends up as 0 and
// never reaches the vertices.
float AtLeastZero(float value, const char* what) {
    if (value >= 0) {
        return value;
    }
    Log::Warning(std::string("mesh ") + what + " below zero; using 0");
    return 0;
}

int AtLeast(int value, int minimum, const char* what) {
    if (value >= minimum) {
        return value;
    }
    Log::Warning(std::string("mesh ") + what + " " + std::to_string(value) + " raised to " +
                 std::to_string(minimum));
    return minimum;
}

// Pushing both lists together keeps positions and normals the same length, which AddTriangle
// relies on when it looks up both by one index.
uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Winds the triangle to face its vertices' normals and drops it when it is a sliver of no
// area (the quads that meet at a pole).
void AddTriangle(MeshData& mesh, uint32_t i0, uint32_t i1, uint32_t i2) {
    const auto& p = mesh.positions;
    Vec3 e1 = p[i1] - p[i0];
    Vec3 e2 = p[i2] - p[i0];
    Vec3 face = Vec3::Cross(e1, e2);
    // The cross product's length is |e1| |e2| times the sine of the angle at i0, so the limit is
    // on that angle and works the same for tiny and huge meshes. The <= also catches an edge of
    // zero length, where both sides are 0.
    if (face.Length() <= 1e-5f * e1.Length() * e2.Length()) {
        return;
    }
    // Only the sign of the dot product matters, so the sum needs no normalising.
    Vec3 normal = mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2];
    if (Vec3::Dot(face, normal) < 0) {
        // Swapping two corners reverses the winding. Callers can therefore pass corners in either
        // order, as long as the normals were set first.
        std::swap(i1, i2);
    }
    mesh.indices.insert(mesh.indices.end(), {i0, i1, i2});
}

// Joins a grid of rows x columns vertices starting at `first` into triangles.
void AddGrid(MeshData& mesh, uint32_t first, int rows, int columns) {
    // There is one square fewer than vertices each way: 2 rows of 25 columns make 24 squares, up
    // to 48 triangles.
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // Vertices must lie row by row without gaps. With first 0 and 25 columns, row 1 column
            // 2 is vertex 27, and b is 52, directly below it in the next row.
            uint32_t a = first + static_cast<uint32_t>(r * columns + c);
            uint32_t b = a + static_cast<uint32_t>(columns);
            AddTriangle(mesh, a, b, b + 1);
            AddTriangle(mesh, a, b + 1, a + 1);
        }
    }
}

// `u` and `v` reach from the centre to the edges, so they are half the side lengths. The corners
// go in row by row, `u` running fastest, as AddGrid expects. Each quad has its own four vertices,
// which keeps its normal flat.
void AddQuad(MeshData& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
    uint32_t first = AddVertex(mesh, center - u - v, normal);
    AddVertex(mesh, center + u - v, normal);
    AddVertex(mesh, center - u + v, normal);
    AddVertex(mesh, center + u + v, normal);
    AddGrid(mesh, first, 2, 2);
}

// One ring of vertices around Y at height y; normals lean by `normalY` (0: straight out).
void AddRing(MeshData& mesh, int segments, float radius, float y, float normalY) {
    // The horizontal share that gives the normal length 1: normalY 0.6 leaves 0.8. The max keeps
    // rounding from handing sqrt a negative number.
    float out = std::sqrt(std::max(0.0f, 1 - normalY * normalY));
    // The last vertex repeats the first one's place at a full turn, so the grid closes without
    // wrapping its indices. That is why callers pass segments + 1 columns to AddGrid.
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * PI * static_cast<float>(s) / static_cast<float>(segments);
        Vec3 dir{std::cos(angle), 0, std::sin(angle)};
        AddVertex(mesh, {dir.x * radius, y, dir.z * radius}, {dir.x * out, normalY, dir.z * out});
    }
}

// The rim gets its own vertices instead of sharing the side's ring, because its normals point
// along Y and the edge has to stay sharp.
void AddCap(MeshData& mesh, int segments, float radius, float y, float normalY) {
    uint32_t center = AddVertex(mesh, {0, y, 0}, {0, normalY, 0});
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * PI * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(mesh, {std::cos(angle) * radius, y, std::sin(angle) * radius}, {0, normalY, 0});
    }
    for (int s = 0; s < segments; ++s) {
        AddTriangle(mesh, center, first + static_cast<uint32_t>(s),
                    first + static_cast<uint32_t>(s + 1));
    }
}

// Latitude rows of a half sphere from `fromAngle` to `toAngle` (0 = top pole) about centre y.
void AddSphereRows(MeshData& mesh, int segments, int rows, float radius, float centerY,
                   float fromAngle, float toAngle) {
    // Adds rows + 1 rings, both end angles included. `rows` must be at least 1, since the next
    // line divides by it; the callers raise it beforehand.
    for (int r = 0; r <= rows; ++r) {
        float phi = Lerp(fromAngle, toAngle, static_cast<float>(r) / static_cast<float>(rows));
        // At angle phi a sphere's ring has radius sin(phi) and height cos(phi), times the radius.
        // The unit normal's Y is cos(phi) too: 1 at the top pole, 0 at the equator.
        AddRing(mesh, segments, radius * std::sin(phi), centerY + radius * std::cos(phi),
                std::cos(phi));
    }
}

}  // namespace

MeshData MeshFactory::Plane(float width, float depth, int subdivisions) {
    width = AtLeastZero(width, "plane width");
    depth = AtLeastZero(depth, "plane depth");
    int n = AtLeast(subdivisions, 1, "plane subdivisions");
    MeshData mesh;
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c <= n; ++c) {
            // Shifts the 0 to 1 fraction by half to centre the plane: width 10 with n = 2 puts
            // columns at -5, 0 and 5.
            float x = (static_cast<float>(c) / static_cast<float>(n) - 0.5f) * width;
            float z = (static_cast<float>(r) / static_cast<float>(n) - 0.5f) * depth;
            AddVertex(mesh, {x, 0, z}, Vec3::Up());
        }
    }
    AddGrid(mesh, 0, n + 1, n + 1);
    return mesh;
}

// Six separate quads, so corners are not shared and each face keeps its own normal. A size of zero
// on one axis leaves just the two faces across that axis with triangles.
MeshData MeshFactory::Box(Vec3 size) {
    Vec3 h{AtLeastZero(size.x, "box width") / 2, AtLeastZero(size.y, "box height") / 2,
           AtLeastZero(size.z, "box depth") / 2};
    MeshData mesh;
    AddQuad(mesh, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}, {1, 0, 0});
    AddQuad(mesh, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}, {-1, 0, 0});
    AddQuad(mesh, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    AddQuad(mesh, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, -1, 0});
    AddQuad(mesh, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddQuad(mesh, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    return mesh;
}

MeshData MeshFactory::Sphere(float radius, int segments, int rings) {
    radius = AtLeastZero(radius, "sphere radius");
    segments = AtLeast(segments, MIN_SEGMENTS, "sphere segments");
    rings = AtLeast(rings, MIN_RINGS, "sphere rings");
    MeshData mesh;
    AddSphereRows(mesh, segments, rings, radius, 0, 0, PI);
    // The squares touching a pole have two corners in one spot, so AddTriangle keeps one triangle
    // of each. The defaults of 24 and 16 give 768 - 48 = 720 triangles.
    AddGrid(mesh, 0, rings + 1, segments + 1);
    return mesh;
}

MeshData MeshFactory::Cylinder(float radius, float height, int segments) {
    radius = AtLeastZero(radius, "cylinder radius");
    float half = AtLeastZero(height, "cylinder height") / 2;
    segments = AtLeast(segments, MIN_SEGMENTS, "cylinder segments");
    MeshData mesh;
    AddRing(mesh, segments, radius, half, 0);
    AddRing(mesh, segments, radius, -half, 0);
    // Must cover the two side rings, which are the first vertices in the mesh; the caps append
    // theirs afterwards and index them on their own.
    AddGrid(mesh, 0, 2, segments + 1);
    AddCap(mesh, segments, radius, half, 1);
    AddCap(mesh, segments, radius, -half, -1);
    return mesh;
}

MeshData MeshFactory::Capsule(float radius, float height, int segments, int rings) {
    radius = AtLeastZero(radius, "capsule radius");
    // The length between the two half sphere centres: radius 0.5 and height 2 leave 1, with
    // centres at y 0.5 and -0.5. A height under the diameter gives 0, a plain sphere.
    float straight = std::max(0.0f, AtLeastZero(height, "capsule height") - 2 * radius);
    segments = AtLeast(segments, MIN_SEGMENTS, "capsule segments");
    rings = AtLeast(rings, MIN_RINGS / 2, "capsule rings");
    MeshData mesh;
    AddSphereRows(mesh, segments, rings, radius, straight / 2, 0, PI / 2);
    AddSphereRows(mesh, segments, rings, radius, -straight / 2, PI / 2, PI);
    // Both halves bring their own equator ring, hence 2 x (rings + 1) rows. The squares between
    // those two rings form the straight side, so the upper half has to be added first, directly
    // followed by the lower.
    AddGrid(mesh, 0, 2 * (rings + 1), segments + 1);
    return mesh;
}

}  // namespace engine
