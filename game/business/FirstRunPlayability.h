// Whether the authored data lets a new club get through its first run: a sponsor it can sign
// and, for every nation it can choose, an XI it can afford with the least that sponsor pays,
// and then the business and the product that the first run's lessons have it launch.
#pragma once

#include "game/business/MerchandiseDataLoader.h"
#include "game/business/SponsorDataLoader.h"
#include "game/roster/RosterDataLoader.h"

#include <gmpxx.h>

#include <string>

class FirstRunPlayability {
  public:
    // False with a message naming the file at fault when a first run could get stuck.
    static bool Check(const RosterData& roster, const SponsorData& sponsors,
                      const MerchandiseData& merchandise, std::string& error);

  private:
    static const Sponsor* LeastPayingSignableSponsor(const SponsorData& sponsors);
    // The money left once the XI is bought, or false with the error.
    static bool CanFillXI(const RosterData& roster, const Team& team, const Sponsor& sponsor,
                          mpz_class& left, std::string& error);
    static bool CanLaunchFirstBusinessAndProduct(const SponsorData& sponsors,
                                                 const MerchandiseData& merchandise,
                                                 const std::string& nation, mpz_class left,
                                                 std::string& error);
};
