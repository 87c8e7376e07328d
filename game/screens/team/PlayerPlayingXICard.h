// One card of the auction's playing XI column: a selected player the user can release.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <string>

class Player;

class PlayerPlayingXICard : public engine::Component {
  public:
    engine::Ref<engine::Text> playerLevel;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerFollowers;
    engine::Ref<engine::Text> playerCost;
    Player* playerReference = nullptr;
    // The grade drawn as a row of stars beside the level's number; optional.
    engine::Ref<engine::Text> playerStarRow;

    void OnEnable() override;
    void OnDisable() override;

    void DisplayPlayerData(Player* player);
    void DisplayPlayerStars(const std::string& stars);
    void DisplayPlayerName(const std::string& name);
    void DisplayPlayerCost(BrevaneUtils::Boilerplates::Money& cost);
    void DisplayPlayerFollowers(BrevaneUtils::Boilerplates::Followers& followers);
    bool ComponentAssignedCheck() const;

    // The remove button: asks to confirm the release, with the refund.
    void RemovePlayer();
    void PositiveResponse(engine::Object* callerObject);
    void NegativeResponse(engine::Object* callerObject);
};
