/*
 * Each frame runs through Draw: uploads that only the cache still holds are freed, the rig's pose
 * becomes a camera and a frustum, and every enabled renderer with a mesh is uploaded on first
 * sight and tested by its bounding sphere. What passes is sent at once, or held back when the
 * sphere contains the eye, and trails follow from the same eye. The cache ties a mesh's address to
 * an id issued by the renderer, so Draw and Release must be given the same one for as long as
 * entries remain.
 */
#include "engine/camera/SceneRenderer.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The six planes of a view-projection (pointing inwards, not normalised): a point p is inside
// when a·p + d >= 0 for all of them.
struct Frustum {
    std::array<std::array<float, 4>, 6> planes{};

    // A world point's clip coordinates are the rows' products with it, and it is in view when -w
    // <= x <= w, and likewise for y and z. Each such pair splits into w + x >= 0 and w - x >= 0,
    // so adding and subtracting rows gives the planes directly.
    explicit Frustum(const Mat4& m) {
        // Row r of the matrix, which is stored by columns.
        auto row = [&m](int r) {
            return std::array<float, 4>{m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]};
        };
        const std::array<float, 4> w = row(3);
        for (int axis = 0; axis < 3; ++axis) {
            const std::array<float, 4> a = row(axis);
            for (int k = 0; k < 4; ++k) {
                planes[axis * 2][k] = w[k] + a[k];
                planes[axis * 2 + 1][k] = w[k] - a[k];
            }
        }
    }

    // The planes are not normalised, so the radius is scaled by the normal's length instead. With
    // plane (0, 0, 2, -2), centre z = 0 and radius 0.5, the value -2 is below -0.5 * 2, so the
    // sphere is outside. A sphere beyond a corner may pass every plane; that costs a draw but
    // never hides a visible mesh.
    bool Outside(Vec3 center, float radius) const {
        return std::any_of(planes.begin(), planes.end(), [&](const std::array<float, 4>& p) {
            float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            // A camera looking at its own position has no view to speak of: nothing is culled.
            if (!(length > 0))
                return false;
            return p[0] * center.x + p[1] * center.y + p[2] * center.z + p[3] < -radius * length;
        });
    }
};

// How far the model stretches its longest axis.
float LargestScale(const Mat4& model) {
    // The first three columns are where the model takes the unit axes, so scales of 1, 3 and 2
    // give 3, whatever the rotation.
    float largest = 0;
    for (int column = 0; column < 3; ++column) {
        Vec3 axis{model.m[column][0], model.m[column][1], model.m[column][2]};
        largest = std::max(largest, axis.Length());
    }
    return largest;
}

}  // namespace

SceneRenderer::Bounds SceneRenderer::Measure(const MeshData& mesh) {
    if (mesh.positions.empty())
        return {};
    Vec3 low = mesh.positions.front(), high = low;
    for (const Vec3& p : mesh.positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The centre is that of the bounding box, and the radius reaches the farthest vertex from it:
    // points (0, 0, 0) and (2, 0, 0) give centre (1, 0, 0) and radius 1.
    Bounds bounds{(low + high) * 0.5f, 0};
    for (const Vec3& p : mesh.positions)
        bounds.radius = std::max(bounds.radius, (p - bounds.center).Length());
    return bounds;
}

const SceneRenderer::Uploaded* SceneRenderer::Upload(Renderer& renderer,
                                                     const std::shared_ptr<const MeshData>& mesh) {
    // The entry shares ownership of the mesh, so its address cannot be reused by another mesh
    // while it serves as the key. A failed upload is not recorded and is tried again at the next
    // draw.
    auto found = uploaded.find(mesh.get());
    if (found != uploaded.end())
        return &found->second;
    MeshId id = renderer.CreateMesh(*mesh);
    if (!id.IsValid())
        return nullptr;
    return &(uploaded[mesh.get()] = {mesh, id, Measure(*mesh)});
}

void SceneRenderer::Sweep(Renderer& renderer) {
    for (auto it = uploaded.begin(); it != uploaded.end();) {
        // A count of one means only this cache still holds the mesh. A disabled renderer that
        // keeps its pointer therefore keeps the upload too.
        if (it->second.mesh.use_count() == 1) {
            renderer.DestroyMesh(it->second.id);
            it = uploaded.erase(it);
        } else {
            ++it;
        }
    }
}

int SceneRenderer::Draw(Renderer& renderer, float aspect) {
    Sweep(renderer);
    CameraRig* rig = CameraRig::Main();
    if (!rig)
        return 0;
    const Mat4 view = rig->View();
    const Mat4 projection = rig->Projection(aspect);
    renderer.SetCamera(view, projection, LIGHT_DIRECTION.Normalized());
    // In this order the product takes world points to clip space, so the planes can be tested
    // against world-space spheres.
    const Frustum frustum(projection * view);
    const Vec3 eye = rig->Pose().eye;
    int drawn = 0;
    aroundEye.clear();
    Engine::FindObjectsOfType(renderers);
    for (MeshRenderer* mr : renderers) {
        if (!mr->enabled() || !mr->mesh)
            continue;
        const Uploaded* mesh = Upload(renderer, mr->mesh);
        if (!mesh)
            continue;
        const Pending draw{mesh->id, mr->transform()->LocalToWorldMatrix(), mr->color,
                           mr->Texture()};
        const Vec3 center = draw.model.MultiplyPoint(mesh->bounds.center);
        const float radius = mesh->bounds.radius * LargestScale(draw.model);
        // An eye inside the sphere means the mesh may surround the view, so it skips culling and
        // waits in aroundEye. A mesh of zero radius never qualifies, as the comparison is strict.
        if ((eye - center).Length() < radius) {
            aroundEye.push_back(draw);
            continue;
        }
        if (frustum.Outside(center, radius))
            continue;
        Send(renderer, draw);
        ++drawn;
    }
    for (const Pending& later : aroundEye)
        Send(renderer, later);
    DrawTrails(renderer, eye);
    return drawn + static_cast<int>(aroundEye.size());
}

void SceneRenderer::DrawTrails(Renderer& renderer, Vec3 eye) {
    const float now = Time::time();
    ribbons.clear();
    Engine::FindObjectsOfType(trails);
    for (TrailRenderer* trail : trails) {
        if (!trail->enabled())
            continue;
        // Trails are sampled as they are drawn, so a frame that finds no rig, where Draw returns
        // early, takes no sample here.
        trail->Sample(now);
        trail->AppendRibbon(eye, now, ribbons);
    }
    if (!ribbons.empty())
        renderer.DrawRibbons(ribbons);
}

void SceneRenderer::Send(Renderer& renderer, const Pending& draw) {
    if (draw.texture.texture.IsValid())
        renderer.DrawTexturedMesh(draw.id, draw.model, draw.color, draw.texture);
    else
        renderer.DrawMesh(draw.id, draw.model, draw.color);
}

void SceneRenderer::Release(Renderer& renderer) {
    for (auto& [key, entry] : uploaded)
        renderer.DestroyMesh(entry.id);
    // Forgetting the ids along with the meshes makes a later Draw upload afresh instead of using
    // destroyed ones.
    uploaded.clear();
}

}  // namespace engine
