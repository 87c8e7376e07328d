// The boot scene's part for the business: the user's club's products and the earnings ticker,
// which outlives the menu so no second it paid is paid again after a match.
#pragma once

#include "game/framework/MonoScriptableObjectRegistry.h"

#include <vector>

namespace engine {
class GameObject;
}
class AdCampaignRewardHandler;
class MerchandiseManager;
class Overseer;

class MerchandiseSceneSetup {
  public:
    // Gives the manager to every overseer controlled by the user, lists it with the lifecycle
    // dispatcher and adds a persistent ticker under bootRoot. A null manager adds only the
    // ticker.
    static AdCampaignRewardHandler* AddBusiness(
        engine::GameObject* bootRoot, MerchandiseManager* manager,
        const std::vector<Overseer*>& overseers,
        BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry& lifecycle);
};
