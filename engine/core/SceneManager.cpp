/*
 * Swaps the active scene on request. LoadScene and LoadSceneAsync only queue a load; ApplyPending
 * later takes it off the queue, and LoadSceneNow tears down the old scene, builds the new one and
 * raises sceneLoaded. The persistent scene stands beside the active one and is torn down only by
 * Clear. The build list must be set before a load is asked for, since the index is checked when
 * queued and again when applied.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager() : persistentScene(std::make_unique<Scene>(PERSISTENT_SCENE_NAME, -1)) {
    persistentScene->loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) {
    buildList = std::move(scenes);
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList.size(); ++i) {
        if (buildList[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int SceneManager::Resolve(std::string_view name) const {
    int index = BuildIndexOf(name);
    if (index < 0)
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
    return index;
}

// The empty scene made here neither raises sceneLoaded nor counts in loadCount.
Scene& SceneManager::ActiveOrDefault() {
    if (!activeScene) {
        activeScene = std::make_unique<Scene>("Untitled", -1);
        activeScene->loaded = true;
    }
    return *activeScene;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    if (activeScene)
        scenes.push_back(activeScene.get());
    scenes.push_back(persistentScene.get());
    return scenes;
}

// In frame 10, a delay of 0 makes the load ready at frame 10 and a delay of 1 at frame 11. An
// index outside the build list queues nothing and raises no loadRequested.
void SceneManager::Enqueue(int buildIndex, int64_t delayFrames,
                           std::shared_ptr<AsyncOperation> operation) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    pending.push_back({buildIndex, Time::frameCount() + delayFrames, std::move(operation)});
    loadRequested.Invoke();
}

void SceneManager::LoadScene(int buildIndex) {
    Enqueue(buildIndex, 0, nullptr);
}

void SceneManager::LoadScene(std::string_view name) {
    int index = Resolve(name);
    if (index >= 0)
        LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    Enqueue(buildIndex, 1, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = Resolve(name);
    // An unknown name still yields an operation, so the caller gets no null pointer; no load is
    // tied to it.
    if (index < 0)
        return std::make_shared<AsyncOperation>();
    return LoadSceneAsync(index);
}

void SceneManager::UnloadActive() {
    if (!activeScene)
        return;
    // The roots are torn down while activeScene still points to their scene; only afterwards is
    // the scene destroyed.
    for (GameObject* root : activeScene->GetRootGameObjects())
        Engine::TearDown(*root);
    activeScene->loaded = false;
    activeScene.reset();
}

bool SceneManager::LoadSceneNow(int buildIndex) {
    // Checked before unloading, so a bad index leaves the current scene in place.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    UnloadActive();
    const SceneDefinition& definition = buildList[static_cast<size_t>(buildIndex)];
    // The new scene becomes the active one before it is built, so code run by the build already
    // finds it through GetActiveScene.
    activeScene = std::make_unique<Scene>(definition.name, buildIndex);
    Scene& scene = *activeScene;
    Engine::BuildScene(scene, definition.build);
    scene.loaded = true;
    // Counted before sceneLoaded is raised, so its listeners see the new count.
    ++loadCount;
    Log::Debug("Scene loaded: " + definition.name);
    sceneLoaded.Invoke(scene);
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    int index = Resolve(name);
    return index >= 0 && LoadSceneNow(index);
}

void SceneManager::ApplyPending(int64_t frame) {
    // Only the front entry is looked at, and at most one load is applied per call. An entry that
    // is not ready holds back those behind it: an async load queued in frame 10 is ready at 11,
    // and a plain load queued after it waits its turn.
    if (pending.empty() || pending.front().readyFrame > frame)
        return;
    // Copied and taken off the queue before loading, because sceneLoaded listeners may queue
    // further loads while LoadSceneNow runs.
    PendingLoad load = pending.front();
    pending.pop_front();
    LoadSceneNow(load.buildIndex);
    if (load.operation)
        load.operation->done = true;
}

void SceneManager::Clear() {
    pending.clear();
    UnloadActive();
    for (GameObject* root : persistentScene->GetRootGameObjects())
        Engine::TearDown(*root);
    // A new persistent scene is made at once, because LoadedScenes and Clear use the pointer
    // without a null check. The build list and loadCount are kept.
    persistentScene = std::make_unique<Scene>(PERSISTENT_SCENE_NAME, -1);
    persistentScene->loaded = true;
    sceneLoaded.Clear();
}

}  // namespace engine
