// Draws the 3D scene: every visible mesh renderer under the main camera rig's pose. Meshes are
// uploaded once and let go when nothing draws them any more.
#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

#include <map>
#include <memory>

namespace engine {

class Renderer;

class SceneRenderer {
  public:
    // The light travels down and forward, over the shoulder of a camera behind the bowler.
    static constexpr Vec3 LIGHT_DIRECTION{-0.35f, -0.8f, 0.45f};

    // Draws nothing when the scenes hold no camera rig. Returns the meshes drawn.
    int Draw(Renderer& renderer, float aspect);
    // Lets go of every uploaded mesh (before the renderer goes).
    void Release(Renderer& renderer);

  private:
    MeshId Upload(Renderer& renderer, const std::shared_ptr<const MeshData>& mesh);
    void Sweep(Renderer& renderer);
    std::map<const MeshData*, std::pair<std::shared_ptr<const MeshData>, MeshId>> uploaded;
};

}  // namespace engine
