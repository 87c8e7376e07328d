/*
 * Pairs each scene's name with the function that builds it, so a scene that is to be loaded by
 * name needs a row here as well as its builder.
 */
#include "game/scenes/SceneCatalog.h"

#include "game/framework/ScenesManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/SimulationScene.h"
#include "game/scenes/StadiumScene.h"

using BrevaneUtils::System::ScenesManager;

std::vector<engine::SceneDefinition> SceneCatalog::BuildList() {
    return {
        {BOOT_SCENE, BootScene::Build},
        {ScenesManager::MENU_SCENE, BuildMenuScene},
        {ScenesManager::STADIUM_SCENE, BuildStadiumScene},
        {ScenesManager::TUTORIAL_SCENE, BuildSampleScene},
        {ScenesManager::SIMULATION_SCENE, BuildSimulationScene},
    };
}
