// The confidence list: one card per XI player, built at the first opening and kept; the
// boost-all ad button and its reward, which tops every player up to his maximum.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class Player;
class TeamConfidenceCard;

class TeamConfidenceContentManager : public engine::Component {
  public:
    using CardTemplate = std::function<TeamConfidenceCard*(engine::GameObject* container)>;

    engine::Ref<engine::GameObject> contentParentObject;
    CardTemplate cardPrefab;
    std::vector<engine::Ref<TeamConfidenceCard>> CardsList;

    // Builds the cards unless they already show the current XI.
    void DisplayTeamConfidenceData();
    void BoostAllVideoAdCall();
    void BoostAll();

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ShowsXI(const std::vector<Player*>& xi) const;
};
