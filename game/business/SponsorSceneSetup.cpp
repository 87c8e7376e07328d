// Creating the sponsors' boot-scene object.
#include "game/business/SponsorSceneSetup.h"

#include "engine/core/GameObject.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

SponsorManager* SponsorSceneSetup::AddSponsorManager(engine::GameObject* bootRoot,
                                                     const SponsorData& data,
                                                     MonoScriptableObjectRegistry& lifecycle) {
    // Appending keeps whatever the dispatcher already lists ahead of the sponsors and preserves
    // their order in the data. A second call would list each sponsor twice.
    lifecycle.registry.insert(lifecycle.registry.end(), data.sponsors.begin(), data.sponsors.end());
    auto* manager =
        engine::GameObject::Create("SponsorManager", bootRoot)->AddComponent<SponsorManager>();
    // Set once AddComponent has returned, so code run inside that call does not see this value
    // yet.
    manager->shouldPersist = true;
    return manager;
}
