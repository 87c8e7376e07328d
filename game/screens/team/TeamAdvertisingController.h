// The team advertising screen: the projected follower gain and one card per channel, each
// bought once between two matches.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"
#include "game/roster/AdvertiseHelper.h"

#include <functional>

class Team;
class TeamAdCardController;

class TeamAdvertisingController
    : public BrevaneUtils::Boilerplates::Singleton<TeamAdvertisingController> {
  public:
    // The scene data's card template: builds one card under the given container.
    using CardTemplate = std::function<TeamAdCardController*(engine::GameObject& parent)>;

    Team* team = nullptr;
    engine::Ref<engine::GameObject> teamAdCardContentField;
    CardTemplate teamAdCardPrefab;
    engine::Ref<engine::Text> projectedFollowersGained;

    void Start() override;
    void OnEnable() override;

    void ConstructAdInterface();
    bool UnlockAdvertise(Advertise advertise);
    // After a purchase: the new projected gain.
    void ShowProjectedFollowers();

  private:
    Team* UserTeam();
};
