// Creating the business's boot-scene objects.
#include "game/business/MerchandiseSceneSetup.h"

#include "engine/core/GameObject.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

// Links the loaded products to the player's side and creates the ticker object. The registry and
// the overseers get the same raw manager pointer, so the manager must outlive them both.
AdCampaignRewardHandler* MerchandiseSceneSetup::AddBusiness(
    engine::GameObject* bootRoot, MerchandiseManager* manager,
    const std::vector<Overseer*>& overseers, MonoScriptableObjectRegistry& lifecycle) {
    if (manager) {
        lifecycle.registry.push_back(manager);
        // Overseers in other control modes keep whatever manager they had, and the list must hold
        // no null entries.
        for (Overseer* overseer : overseers) {
            if (overseer->controlMode == ControlMode::Player)
                overseer->merchandiseManager = manager;
        }
    }
    auto* handler = engine::GameObject::Create("AdCampaignRewardHandler", bootRoot)
                        ->AddComponent<AdCampaignRewardHandler>();
    handler->shouldPersist = true;
    return handler;
}
