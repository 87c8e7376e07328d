// Generated meshes: counts, extents, unit normals facing out, and winding that agrees with them.
#include "tests/support/RowName.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// Runs the generated shapes through shared checks of counts, normals and winding, then tests
// sizes, argument limits and the messages of MeshData::Problem one by one. A row holds a function
// instead of a finished mesh, so a mesh is built inside the test that uses it. The outward check
// relies on the shapes being convex and centred on the origin, which the size tests confirm
// through ExtentOf and ExpectExtent.
struct MeshCase {
    const char* name;
    std::function<MeshData()> make;
    // Vertices are repeated along seams and sharp edges. The sphere has (8 + 1) * (4 + 1) = 45,
    // and the cylinder 2 * 9 for its side plus 2 * (1 + 9) for its caps, 38.
    size_t vertices;
    // Three for a triangle: plane4 has 4 * 4 cells of two triangles, 96 indices; the sphere has 8
    // * 4 * 2 - 2 * 8 = 48 triangles, 144 indices.
    size_t indices;
    bool closed;  // every normal points away from the centre
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of MeshCase.
void PrintTo(const MeshCase& c, std::ostream* out) {
    *out << c.name;
}

class MeshFactoryTest : public testing::TestWithParam<MeshCase> {};

TEST_P(MeshFactoryTest, HasTheExpectedCounts) {
    MeshData mesh = GetParam().make();
    EXPECT_EQ(mesh.Problem(), "");
    EXPECT_EQ(mesh.positions.size(), GetParam().vertices);
    EXPECT_EQ(mesh.indices.size(), GetParam().indices);
}

TEST_P(MeshFactoryTest, NormalsAreUnitAndFaceOut) {
    MeshData mesh = GetParam().make();
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        ASSERT_NEAR(mesh.normals[i].Length(), 1, 1e-4f) << "vertex " << i;
        // The plane passes through the origin, where normal and position are at right angles and
        // the product is 0, so it is left out here.
        if (GetParam().closed) {
            ASSERT_GT(Vec3::Dot(mesh.normals[i], mesh.positions[i]), 0) << "vertex " << i;
        }
    }
}

TEST_P(MeshFactoryTest, TrianglesWindCounterClockwiseSeenFromOutside) {
    MeshData mesh = GetParam().make();
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
        // The cross product of two edges points towards the viewer who sees a, b, c run
        // counter-clockwise.
        Vec3 face = Vec3::Cross(mesh.positions[b] - mesh.positions[a],
                                mesh.positions[c] - mesh.positions[a]);
        // A triangle collapsed at a pole would give a zero vector, which has no side to compare.
        ASSERT_GT(face.Length(), 0) << "triangle " << t << " has no area";
        for (uint32_t v : {a, b, c}) {
            ASSERT_GT(Vec3::Dot(face, mesh.normals[v]), 0) << "triangle " << t;
        }
    }
}

// A sphere of s segments and r rings loses one triangle per quad at each pole.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshFactoryTest,
    testing::Values(
        MeshCase{"plane", [] { return MeshFactory::Plane(2, 3); }, 4, 6, false},
        MeshCase{"plane4", [] { return MeshFactory::Plane(2, 3, 4); }, 25, 96, false},
        MeshCase{"box",
                 [] {
                     // Six faces of four vertices make 24, since a corner needs a separate normal
                     // for each face it touches.
                     return MeshFactory::Box({1, 2, 3});
                 },
                 24, 36, true},
        MeshCase{"sphere", [] { return MeshFactory::Sphere(1, 8, 4); }, 45, 144, true},
        MeshCase{"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2, 8); }, 38, 96, true},
        MeshCase{"capsule", [] { return MeshFactory::Capsule(0.5f, 2, 8, 2); }, 54, 192, true}),
    [](const auto& info) { return test_support::RowName(info.param.name); });

// Starts inside out, so the first point replaces both ends; a mesh without points would leave it
// that way.
struct Extent {
    Vec3 min{1e9f, 1e9f, 1e9f};
    Vec3 max{-1e9f, -1e9f, -1e9f};
};

Extent ExtentOf(const MeshData& mesh) {
    Extent e;
    for (const Vec3& p : mesh.positions) {
        e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z)};
        e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z)};
    }
    return e;
}

// Takes half the size and checks both ends, so a shape of the right size that is off centre fails
// too.
void ExpectExtent(const MeshData& mesh, Vec3 half) {
    Extent e = ExtentOf(mesh);
    EXPECT_NEAR(e.max.x, half.x, 1e-4f);
    EXPECT_NEAR(e.max.y, half.y, 1e-4f);
    EXPECT_NEAR(e.max.z, half.z, 1e-4f);
    EXPECT_NEAR(e.min.x, -half.x, 1e-4f);
    EXPECT_NEAR(e.min.y, -half.y, 1e-4f);
    EXPECT_NEAR(e.min.z, -half.z, 1e-4f);
}

TEST(MeshFactorySizes, ShapesAreCentredAtTheirSize) {
    ExpectExtent(MeshFactory::Plane(2, 3), {1, 0, 1.5f});
    ExpectExtent(MeshFactory::Box({1, 2, 3}), {0.5f, 1, 1.5f});
    ExpectExtent(MeshFactory::Sphere(2, 16, 8), {2, 2, 2});
    ExpectExtent(MeshFactory::Cylinder(0.5f, 3, 16), {0.5f, 1.5f, 0.5f});
    // The height of 3 includes the round caps; with caps added on top, the half height would be 2
    // instead of 1.5.
    ExpectExtent(MeshFactory::Capsule(0.5f, 3, 16, 4), {0.5f, 1.5f, 0.5f});
    for (const Vec3& p : MeshFactory::Sphere(2, 16, 8).positions) {
        EXPECT_NEAR(p.Length(), 2, 1e-4f);
    }
}

TEST(MeshFactorySizes, ShortCapsuleIsASphere) {
    // A height of 0.5 is less than twice the radius, so no straight part remains and the points
    // lie at distance 1.
    MeshData capsule = MeshFactory::Capsule(1, 0.5f, 12, 6);
    EXPECT_EQ(capsule.Problem(), "");
    for (const Vec3& p : capsule.positions) {
        EXPECT_NEAR(p.Length(), 1, 1e-4f);
    }
}

TEST(MeshFactorySizes, BadArgumentsAreRaisedWithAWarning) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    MeshData sphere = MeshFactory::Sphere(1, 1, 0);
    MeshData box = MeshFactory::Box({-1, 1, 1});
    // The sink holds lines by reference and must be gone before lines is.
    Log::SetSink(nullptr);
    EXPECT_EQ(sphere.Problem(), "");
    // Twelve fits three segments and two rings, (3 + 1) * (2 + 1). Both raised arguments log a
    // line and the box logs the third.
    EXPECT_EQ(sphere.positions.size(), 12u);
    EXPECT_EQ(lines.size(), 3u);
    // The width of -1 is raised to 0, which leaves the box flat.
    EXPECT_EQ(ExtentOf(box).max.x, 0);
}

TEST(MeshDataProblem, NamesWhatIsWrong) {
    MeshData mesh = MeshFactory::Box({1, 1, 1});
    EXPECT_EQ(mesh.Problem(), "");
    MeshData missingNormal = mesh;
    missingNormal.normals.pop_back();
    EXPECT_NE(missingNormal.Problem().find("normals"), std::string::npos);
    MeshData badIndex = mesh;
    // The box has 24 vertices, so 99 points past the end, and the message must name it.
    badIndex.indices[5] = 99;
    EXPECT_NE(badIndex.Problem().find("99"), std::string::npos);
    MeshData partial = mesh;
    partial.indices.pop_back();
    EXPECT_NE(partial.Problem().find("triangles"), std::string::npos);
    MeshData colours = mesh;
    colours.colors.resize(3);
    EXPECT_NE(colours.Problem().find("colours"), std::string::npos);
}

}  // namespace
}  // namespace engine
