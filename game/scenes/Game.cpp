/*
 * Takes the game from its data files to the boot scene and, after the run, tells why the club was
 * not saved. Start loads the data before it touches the window or the scenes, so a data error ends
 * it with neither changed. LoadData runs its loaders in a row and stops at the first failure,
 * leaving that step's reason in error.
 */
#include "game/scenes/Game.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/business/FirstRunPlayability.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/business/SponsorDataLoader.h"
#include "game/framework/GameAssets.h"
#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/match/FigurePoseLibrary.h"
#include "game/match/MatchDataLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/RosterDataLoader.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/ServiceSettings.h"
#include "game/tutorials/TutorialScript.h"
#include "game/ui/EmblemPainter.h"

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

namespace {

// Window managers scale the icon down for title bars and task lists.
constexpr int WINDOW_ICON_SIDE = 128;

}  // namespace

bool Game::Start(engine::Application& app, std::string& error) {
    if (!LoadData(GameAssets::Folder(), error))
        return false;
    app.platform().SetWindowIcon(EmblemPainter::Paint(WINDOW_ICON_SIDE), WINDOW_ICON_SIDE);
    auto registry = std::make_unique<MonoScriptableObjectRegistry>();
    // Named while this pointer still owns it: the move into the database leaves registry empty.
    registry->SetName(BootScene::LIFECYCLE_REGISTRY);
    engine::AssetDatabase::Add(std::move(registry));
    // The list goes in before the boot scene is asked for by name.
    engine::Engine::Scenes().SetBuildList(SceneCatalog::BuildList());
    return engine::Engine::Scenes().LoadSceneNow(SceneCatalog::BOOT_SCENE);
}

bool Game::LoadData(const std::string& assetFolder, std::string& error) {
    // These three structs stay in scope together because the playability check weighs them against
    // each other; it has to follow all three loaders.
    RosterData roster;
    if (!RosterDataLoader::Load(assetFolder, roster, error))
        return false;
    SponsorData sponsors;
    if (!SponsorDataLoader::Load(assetFolder, sponsors, error))
        return false;
    MerchandiseData merchandise;
    if (!MerchandiseDataLoader::Load(assetFolder, merchandise, error))
        return false;
    if (!FirstRunPlayability::Check(roster, sponsors, merchandise, error))
        return false;
    // Read now, so a broken tutorial stops the start rather than the first lesson.
    if (!TutorialScript::Load(assetFolder, error))
        return false;
    if (!MatchDataLoader::Load(assetFolder, error))
        return false;
    if (!FigurePoseLibrary::Load(assetFolder, error))
        return false;
    return ServiceSettings::LoadIntoAssets(assetFolder, error);
}

// Empty also when there is no SaveSystem, so a run that ended before one existed gives no reason.
std::string Game::UnsavedReason() {
    using BrevaneUtils::System::SaveSystem::SaveSystem;
    const SaveSystem* saves = SaveSystem::Instance();
    return saves ? saves->UnsavedReason() : "";
}
