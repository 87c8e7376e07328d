/*
 * Passes load requests to the engine's scenes and reacts to arrivals. The subscription to
 * sceneLoaded is made on enable and dropped on disable, keyed by this object. OnSceneLoaded goes
 * by scene name: two scenes change the screen orientation, and any other keeps the one it finds.
 */
#include "game/framework/ScenesManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace BrevaneUtils::System {

namespace {

void SetOrientation(engine::ScreenOrientation orientation) {
    if (auto* app = engine::Application::Current())
        app->platform().SetOrientation(orientation);
}

}  // namespace

void ScenesManager::SceneLoader(int sceneIndex) {
    engine::Engine::Scenes().LoadScene(sceneIndex);
}

void ScenesManager::SceneLoader(const std::string& sceneName) {
    engine::Engine::Scenes().LoadScene(sceneName);
}

void ScenesManager::SceneLoaderAsync(int sceneIndex) {
    engine::Engine::Scenes().LoadSceneAsync(sceneIndex);
}

void ScenesManager::SceneLoaderAsync(const std::string& sceneName) {
    engine::Engine::Scenes().LoadSceneAsync(sceneName);
}

void ScenesManager::OnEnable() {
    // The base applies shouldPersist; without this call a manager set to persist would not be kept
    // across scene loads.
    Singleton::OnEnable();
    engine::Engine::Scenes().sceneLoaded.Add(this, [this](engine::Scene& s) { OnSceneLoaded(s); });
}

void ScenesManager::OnDisable() {
    engine::Engine::Scenes().sceneLoaded.Remove(this);
}

void ScenesManager::OnSceneLoaded(engine::Scene& scene) {
    engine::Log::Debug("Arrived in " + scene.name());
    if (scene.name() == MENU_SCENE) {
        SetOrientation(engine::ScreenOrientation::Portrait);
        menuLoaded.Invoke();
    } else if (scene.name() == TUTORIAL_SCENE) {
        SetOrientation(static_cast<engine::ScreenOrientation>(UNLOCKED_ORIENTATION));
    }
}

}  // namespace BrevaneUtils::System
