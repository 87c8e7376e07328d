// One card of the auction's available column: a player the user can buy into the XI.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <string>

class Player;

class PlayerAvailableRosterCard : public engine::Component {
  public:
    engine::Ref<engine::Text> playerLevel;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerCost;
    engine::Ref<engine::Text> playerFollowers;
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

    // The buy button: asks to confirm when the player can be bought, else says why not.
    void BuyPlayer();
    void PositiveResponse(engine::Object* callerObject);
    void NegativeResponse(engine::Object* callerObject);

  private:
    void BoughtEffects();
};
