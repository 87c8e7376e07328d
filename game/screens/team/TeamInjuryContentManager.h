// The injury list: one card per injured XI player, rebuilt at every opening; the fix-all ad
// button and its reward, which heals every listed player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class TeamInjuryCard;

class TeamInjuryContentManager : public engine::Component {
  public:
    using CardTemplate = std::function<TeamInjuryCard*(engine::GameObject* container)>;

    engine::Ref<engine::GameObject> contentParentObject;
    CardTemplate cardPrefab;
    std::vector<engine::Ref<TeamInjuryCard>> CardsList;

    static bool DoWehaveAnyInjuredPlayer();
    void DisplayTeamInjuryData();
    void FullHealVideoAdCall();
    void FullHeal();
    // Drops the card from the list and destroys it; a card not in the list is left alone.
    void DestroyElement(TeamInjuryCard* card);

    void OnEnable() override;
    void OnDisable() override;
};
