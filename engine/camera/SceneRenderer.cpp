#include "engine/camera/SceneRenderer.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

MeshId SceneRenderer::Upload(Renderer& renderer, const std::shared_ptr<const MeshData>& mesh) {
    auto found = uploaded.find(mesh.get());
    if (found != uploaded.end())
        return found->second.second;
    MeshId id = renderer.CreateMesh(*mesh);
    uploaded[mesh.get()] = {mesh, id};
    return id;
}

void SceneRenderer::Sweep(Renderer& renderer) {
    for (auto it = uploaded.begin(); it != uploaded.end();) {
        if (it->second.first.use_count() == 1) {
            renderer.DestroyMesh(it->second.second);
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
    renderer.SetCamera(rig->View(), rig->Projection(aspect), LIGHT_DIRECTION.Normalized());
    int drawn = 0;
    for (MeshRenderer* mr : Engine::FindObjectsOfType<MeshRenderer>()) {
        if (!mr->enabled() || !mr->mesh)
            continue;
        MeshId id = Upload(renderer, mr->mesh);
        if (!id.IsValid())
            continue;
        const Mat4 model = mr->transform()->LocalToWorldMatrix();
        if (mr->texture.IsValid())
            renderer.DrawTexturedMesh(id, model, mr->color, mr->Texture());
        else
            renderer.DrawMesh(id, model, mr->color);
        ++drawn;
    }
    return drawn;
}

void SceneRenderer::Release(Renderer& renderer) {
    for (auto& [key, entry] : uploaded)
        renderer.DestroyMesh(entry.second);
    uploaded.clear();
}

}  // namespace engine
