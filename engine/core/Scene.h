// A loaded scene: its name, build index and root objects.
#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    bool isLoaded() const { return loaded; }
    // Returns a fresh list, so roots may be added or removed while the caller walks it. The
    // pointers do not own their objects.
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(const GameObject* object);

    std::string sceneName;
    // -1 for the persistent scene and for the empty default scene, which have no place in the
    // build list.
    int index;
    // For a scene from the build list this turns true only after the build has finished, and false
    // again once its roots are torn down.
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
