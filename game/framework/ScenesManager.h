// Loads scenes on request and tells, on every arrival in "Menu", whoever opens its first screen.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/framework/Singleton.h"

#include <string>

namespace BrevaneUtils::System {

class ScenesManager : public Boilerplates::Singleton<ScenesManager> {
  public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* STADIUM_SCENE = "S3_Stadium_2";
    static constexpr const char* TUTORIAL_SCENE = "SampleScene";
    static constexpr const char* SIMULATION_SCENE = "Simulation";
    // The raw orientation value that lifts the portrait lock in the practice match.
    static constexpr int UNLOCKED_ORIENTATION = -1;

    void SceneLoader(int sceneIndex);
    void SceneLoader(const std::string& sceneName);
    void SceneLoaderAsync(int sceneIndex);
    void SceneLoaderAsync(const std::string& sceneName);

    // Raised on every arrival in "Menu", once the portrait lock is back.
    engine::Event<> menuLoaded;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnSceneLoaded(engine::Scene& scene);
};

}  // namespace BrevaneUtils::System
