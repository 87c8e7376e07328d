// Draws the 3D scene: every visible mesh renderer under the main camera rig's pose, then every
// trail in one batch. Meshes are uploaded once and let go when nothing draws them any more; those
// wholly outside the view are not sent, and those around the eye (a sky) go last, so that only
// what nothing else covers is drawn of them.
#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;
class Renderer;
class TrailRenderer;

class SceneRenderer {
  public:
    // The light travels down and forward, over the shoulder of a camera behind the bowler.
    static constexpr Vec3 LIGHT_DIRECTION{-0.35f, -0.8f, 0.45f};

    // Draws nothing when the scenes hold no camera rig. Returns the meshes drawn.
    int Draw(Renderer& renderer, float aspect);
    // Lets go of every uploaded mesh (before the renderer goes).
    void Release(Renderer& renderer);

  private:
    // A sphere around the mesh in its own space.
    struct Bounds {
        Vec3 center;
        float radius = 0;
    };
    struct Uploaded {
        std::shared_ptr<const MeshData> mesh;
        MeshId id;
        Bounds bounds;
    };
    struct Pending {
        MeshId id;
        Mat4 model;
        Color color;
        MeshTexture texture;
    };
    const Uploaded* Upload(Renderer& renderer, const std::shared_ptr<const MeshData>& mesh);
    void Sweep(Renderer& renderer);
    static void Send(Renderer& renderer, const Pending& draw);
    static Bounds Measure(const MeshData& mesh);
    void DrawTrails(Renderer& renderer, Vec3 eye);

    std::map<const MeshData*, Uploaded> uploaded;
    // Kept between frames, so that a frame allocates nothing once they have grown.
    std::vector<MeshRenderer*> renderers;
    std::vector<Pending> aroundEye;
    std::vector<TrailRenderer*> trails;
    std::vector<RibbonVertex> ribbons;
};

}  // namespace engine
