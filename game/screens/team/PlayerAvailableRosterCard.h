// One card of the auction's available column: a player the user can buy into the XI.
#pragma once

#include "game/screens/team/PlayerRosterCard.h"

class PlayerAvailableRosterCard : public PlayerRosterCard {
  public:
    void DisplayPlayerCost(BrevaneUtils::Boilerplates::Money& cost) override;
    bool ComponentAssignedCheck() const override;

    // The buy button: asks to confirm when the player can be bought, else says why not.
    void BuyPlayer();
    void PositiveResponse() override;

  private:
    void BoughtEffects();
};
