// The build list of scenes and the loading of one scene at a time, plus the scene that holds
// the objects kept across loads.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneDefinition {
    std::string name;
    // Creates the scene's objects and wires their references (the scene data).
    std::function<void(Scene&)> build;
};

// Progress of an asynchronous load.
class AsyncOperation {
  public:
    bool isDone() const { return done; }
    float progress() const { return done ? 1.0f : 0.9f; }

  private:
    friend class SceneManager;
    bool done = false;
};

class SceneManager {
  public:
    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneDefinition> scenes);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList.size()); }
    int BuildIndexOf(std::string_view name) const;

    Scene* GetActiveScene() const { return activeScene.get(); }
    Scene* PersistentScene() const { return persistentScene.get(); }
    // The active scene, created empty when nothing is loaded yet.
    Scene& ActiveOrDefault();
    std::vector<Scene*> LoadedScenes() const;

    // Replaces the current scene at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // Replaces the current scene at the end of a later frame; the caller does not wait.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Replaces the current scene at once (the first scene, and tests).
    bool LoadSceneNow(int buildIndex);
    bool LoadSceneNow(std::string_view name);

    // Raised after a scene has been built and its objects have woken.
    Event<Scene&> sceneLoaded;
    // Raised when a load is asked for; the load itself comes at the end of a frame.
    Event<> loadRequested;

    // Applies the pending load whose time has come; called by the frame loop.
    void ApplyPending(int64_t frame);
    bool HasPendingLoad() const { return !pending.empty(); }
    // Scenes loaded so far; it changes with every load, even of the scene already active.
    int64_t LoadCount() const { return loadCount; }
    void Clear();

  private:
    struct PendingLoad {
        int buildIndex;
        int64_t readyFrame;
        std::shared_ptr<AsyncOperation> operation;
    };
    int Resolve(std::string_view name) const;
    void Enqueue(int buildIndex, int64_t delayFrames, std::shared_ptr<AsyncOperation> operation);
    void UnloadActive();

    std::vector<SceneDefinition> buildList;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::deque<PendingLoad> pending;
    int64_t loadCount = 0;
};

}  // namespace engine
