// Collects the balance report from readings of the club taken as the run goes. A reading is
// what the club holds and has done so far; the ledger turns the change between two readings into
// income and spends, and closes a row at each match and each menu visit.
#pragma once

#include "game/economy/BalanceReport.h"

// Running totals only grow, except the XI's value, which falls when a player is released.
struct ClubReading {
    double seconds = 0;
    double money = 0;
    double fans = 0;
    bool inMatch = false;
    double xiValue = 0;
    double productsLaunched = 0;
    double businessesLaunched = 0;
    double campaignsInvested = 0;
    double careBought = 0;
    double sponsorsSigned = 0;
    double cheapest = 0;
    double campaignsPerSecond = 0;
    double careForTeam = 0;
};

class BalanceLedger {
  public:
    void Observe(const ClubReading& reading);
    // Closes the match just played; `prize` is what the match itself paid, the rest of the money
    // it brought is its merchandise.
    void EndMatch(int season, int match, double prize);
    void EndVisit(int season, int match);

    const BalanceReport& Report() const { return report; }

  private:
    void Close(const std::string& kind, int season, int match);

    BalanceReport report;
    ClubReading last;
    bool started = false;
    BalanceRow open;
    double matchIncome = 0;
};
