/*
 * Keeps a scene's root objects: adding one gives the scene its ownership, and removing one gives
 * ownership back to the caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Children are released before their parents so no destructor sees a dangling parent.
    while (!roots.empty())
        roots.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots)
        result.push_back(root.get());
    return result;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // All setup goes through `object` before the move into `roots`, which leaves it null.
    object->SetSceneRecursive(this);
    object->parentObject = nullptr;
    object->RefreshHierarchyActive();
    roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(const GameObject* object) {
    auto it = std::find_if(roots.begin(), roots.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == roots.end())
        return nullptr;
    // The pointer is moved out first, as erasing it in place would destroy the object. Its scene
    // pointer is left as it was.
    std::unique_ptr<GameObject> result = std::move(*it);
    roots.erase(it);
    return result;
}

}  // namespace engine
