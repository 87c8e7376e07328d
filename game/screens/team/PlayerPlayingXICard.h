// One card of the auction's playing XI column: a selected player the user can release.
#pragma once

#include "game/screens/team/PlayerRosterCard.h"

class PlayerPlayingXICard : public PlayerRosterCard {
  public:
    void DisplayPlayerCost(BrevaneUtils::Boilerplates::Money& cost) override;
    bool ComponentAssignedCheck() const override;

    // The remove button: asks to confirm the release, with the refund.
    void RemovePlayer();
    void PositiveResponse() override;
};
