// What the season and the match end ask of the user's merchandise, in one place: the products
// and their campaigns are not part of the game yet, so each answer is the neutral one.
#pragma once

#include "game/economy/Money.h"

class MerchandiseHooks {
  public:
    // Unticks every channel whose campaign has ended, on every product of the user.
    static void ResetEndedCampaigns();
    // The money the user's launched products earned in this match.
    static void TotalRevenue(BrevaneUtils::Boilerplates::Money& revenue);
};
