#include "game/scenes/Game.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/scenes/SceneCatalog.h"

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

bool Game::Start(engine::Application&, std::string&) {
    auto registry = std::make_unique<MonoScriptableObjectRegistry>();
    registry->SetName("MonoScriptableObjectRegistry");
    engine::AssetDatabase::Add(std::move(registry));
    engine::Engine::Scenes().SetBuildList(SceneCatalog::BuildList());
    return engine::Engine::Scenes().LoadSceneNow(SceneCatalog::BOOT_SCENE);
}
