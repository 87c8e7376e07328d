// The boot scene's part for the sponsors: their manager and their data assets in the lifecycle
// dispatcher's list.
#pragma once

#include "game/business/SponsorDataLoader.h"
#include "game/framework/MonoScriptableObjectRegistry.h"

namespace engine {
class GameObject;
}
class SponsorManager;

class SponsorSceneSetup {
  public:
    // Call from the boot scene's builder. Adds a persistent SponsorManager under bootRoot and
    // appends every sponsor to `lifecycle`, so the dispatcher wakes them before the managers
    // gather.
    static SponsorManager* AddSponsorManager(
        engine::GameObject* bootRoot, const SponsorData& data,
        BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry& lifecycle);
};
