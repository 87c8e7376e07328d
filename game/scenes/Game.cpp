#include "game/scenes/Game.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/business/SponsorDataLoader.h"
#include "game/framework/GameAssets.h"
#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/roster/RosterDataLoader.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/ServiceSettings.h"

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

bool Game::Start(engine::Application&, std::string& error) {
    RosterData roster;
    if (!RosterDataLoader::Load(GameAssets::Folder(), roster, error))
        return false;
    SponsorData sponsors;
    if (!SponsorDataLoader::Load(GameAssets::Folder(), sponsors, error))
        return false;
    MerchandiseData merchandise;
    if (!MerchandiseDataLoader::Load(GameAssets::Folder(), merchandise, error))
        return false;
    if (!ServiceSettings::LoadIntoAssets(GameAssets::Folder(), error))
        return false;
    auto registry = std::make_unique<MonoScriptableObjectRegistry>();
    registry->SetName(BootScene::LIFECYCLE_REGISTRY);
    engine::AssetDatabase::Add(std::move(registry));
    engine::Engine::Scenes().SetBuildList(SceneCatalog::BuildList());
    return engine::Engine::Scenes().LoadSceneNow(SceneCatalog::BOOT_SCENE);
}
