// Creating the club model's boot-scene objects.
#include "game/roster/RosterSceneSetup.h"

#include "engine/core/GameObject.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/PlayerPoolManager.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"

#include <string>

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;
using BrevaneUtils::System::SaveSystem::SaveSystem;

namespace {

// Manager must have a shouldPersist member. The new object belongs to the scene tree under parent,
// so the returned pointer is for access and not for ownership.
template <typename Manager>
Manager* AddPersistent(engine::GameObject* parent, std::string name) {
    auto* manager = engine::GameObject::Create(std::move(name), parent)->AddComponent<Manager>();
    manager->shouldPersist = true;
    return manager;
}

// Appends behind the entries already listed. The iterator range also converts each asset pointer
// to the registry's element type. Nothing is checked for duplicates, so a second call with the
// same assets would list them twice.
template <typename Asset>
void List(const std::vector<Asset*>& assets, MonoScriptableObjectRegistry& lifecycle) {
    lifecycle.registry.insert(lifecycle.registry.end(), assets.begin(), assets.end());
}

}  // namespace

RosterManagers RosterSceneSetup::AddRosterManagers(engine::GameObject* bootRoot,
                                                   const RosterData& data,
                                                   MonoScriptableObjectRegistry& lifecycle) {
    List(data.teams, lifecycle);
    List(data.players, lifecycle);
    List(data.overseers, lifecycle);
    RosterManagers managers;
    managers.playerPool = AddPersistent<PlayerPoolManager>(bootRoot, "PlayerPoolManager");
    managers.teams = AddPersistent<TeamsManager>(bootRoot, "TeamsManager");
    managers.overseers = AddPersistent<OverseerManager>(bootRoot, "OverseerManager");
    // The pool and teams managers subscribe to AddToRegistry through the SaveSystem class and not
    // through an instance, so they can be created before this component exists.
    managers.saveSystem = AddPersistent<SaveSystem>(bootRoot, "SaveSystem");
    return managers;
}
