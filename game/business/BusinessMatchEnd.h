// The business's share of the end of a match: the sold list and the lifetime sales it adds, and
// the resets of the advertising that ran out.
#pragma once

#include "game/economy/Followers.h"

#include <vector>

class Merchandise;
class Overseer;

class BusinessMatchEnd {
  public:
    // The launched products, bats to sunglasses, as the sold list shows them.
    static std::vector<Merchandise*> LaunchedMerchandise(const Overseer& user);
    // Adds this match's units of the product to its lifetime sales and returns them.
    static BrevaneUtils::Boilerplates::Followers RecordMerchandiseSold(const Overseer& user,
                                                                       Merchandise& m);
    // Unticks every channel whose campaign has ended, flags the navigation bar's advertising
    // button and clears the team's advertising for the next match.
    static void ResetAdvertisements(Overseer& user);
};
