/*
 * Hands a match over a scene load. Play puts a copy of the sheet on an object that survives the
 * load and then starts the stadium; Take finds that object, moves the sheet out and destroys it.
 */
#include "game/match/ReplayRequest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/ScenesManager.h"

using BrevaneUtils::System::ScenesManager;

void ReplayRequest::Play(const MatchSheet& sheet) {
    engine::GameObject* holder = engine::GameObject::Create("ReplayRequest");
    holder->AddComponent<ReplayRequest>()->sheet = sheet;
    engine::DontDestroyOnLoad(holder);
    engine::Log::Info("Watching again: season " + std::to_string(sheet.season) + " match " +
                      std::to_string(sheet.match));
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->SceneLoaderAsync(ScenesManager::STADIUM_SCENE);
    else
        engine::Engine::Scenes().LoadSceneAsync(ScenesManager::STADIUM_SCENE);
}

std::optional<MatchSheet> ReplayRequest::Take() {
    ReplayRequest* request = engine::FindObjectOfType<ReplayRequest>(true);
    if (!request)
        return std::nullopt;
    // Moved out first, because the sheet belongs to the component on the object destroyed next.
    MatchSheet sheet = std::move(request->sheet);
    engine::Destroy(request->gameObject());
    return sheet;
}
