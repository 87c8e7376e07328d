// What the auction's two kinds of player card share: the labels of one player and the answer to
// the card's own confirmation question.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <string>

class Player;

class PlayerRosterCard : public engine::Component {
  public:
    engine::Ref<engine::Text> playerLevel;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerCost;
    engine::Ref<engine::Text> playerFollowers;
    Player* playerReference = nullptr;
    // The grade drawn as a row of stars beside the level's number; optional.
    engine::Ref<engine::Text> playerStarRow;

    void DisplayPlayerData(Player* player);
    void DisplayPlayerStars(const std::string& stars);
    void DisplayPlayerName(const std::string& name);
    virtual void DisplayPlayerCost(BrevaneUtils::Boilerplates::Money& cost) = 0;
    void DisplayPlayerFollowers(BrevaneUtils::Boilerplates::Followers& followers);
    // Whether the labels DisplayPlayerData needs are set.
    virtual bool ComponentAssignedCheck() const = 0;

    // The yes to the card's own question.
    virtual void PositiveResponse() = 0;
};
