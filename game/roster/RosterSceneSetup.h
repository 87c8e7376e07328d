// The boot scene's part for the club model: its managers, the save system, and the roster's
// data assets in the lifecycle dispatcher's list.
#pragma once

#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/roster/RosterDataLoader.h"

namespace engine {
class GameObject;
}
namespace BrevaneUtils::System::SaveSystem {
class SaveSystem;
}
class OverseerManager;
class PlayerPoolManager;
class TeamsManager;

struct RosterManagers {
    PlayerPoolManager* playerPool = nullptr;
    TeamsManager* teams = nullptr;
    OverseerManager* overseers = nullptr;
    BrevaneUtils::System::SaveSystem::SaveSystem* saveSystem = nullptr;
};

class RosterSceneSetup {
  public:
    // Call from the boot scene's builder. Adds one object per manager under bootRoot, each
    // persistent (which makes bootRoot's whole tree persistent), and appends every team, player
    // and overseer to `lifecycle` so the dispatcher forwards their callbacks.
    static RosterManagers AddRosterManagers(
        engine::GameObject* bootRoot, const RosterData& data,
        BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry& lifecycle);
};
