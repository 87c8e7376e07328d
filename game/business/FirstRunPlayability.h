// Whether the authored data lets a new club get through its first run: a sponsor it can sign
// and, for every nation it can choose, an XI it can afford with the least that sponsor pays.
#pragma once

#include "game/business/SponsorDataLoader.h"
#include "game/roster/RosterDataLoader.h"

#include <string>

class FirstRunPlayability {
  public:
    // False with a message naming the file at fault when a first run could get stuck.
    static bool Check(const RosterData& roster, const SponsorData& sponsors, std::string& error);

  private:
    static const Sponsor* LeastPayingSignableSponsor(const SponsorData& sponsors);
    static bool CanFillXI(const RosterData& roster, const Team& team, const Sponsor& sponsor,
                          std::string& error);
};
