// Watches a played run frame by frame and keeps its balance report: reads the club after every
// frame, closes a match row when the club leaves the stadium and a visit row when it enters it.
// It only reads; the game plays exactly as it would without it.
#pragma once

#include "game/economy/BalanceLedger.h"

#include <map>
#include <string>

class Overseer;
class Player;

class BalanceRecorder {
  public:
    void AfterFrame();
    // Closes the last visit; the report then holds the whole run.
    void Finish();
    const BalanceReport& Report() const { return ledger.Report(); }

  private:
    struct CarePrices {
        float confidence = 0;
        int injury = 0;
        double boost = 0;
        double treatment = 0;
    };

    ClubReading Read(const Overseer& user);
    void ReadMenu(const Overseer& user, ClubReading& reading);
    void CountCare(const Overseer& user, double money);
    void CountSponsor(const Overseer& user, double money);
    void ReadSeason();

    BalanceLedger ledger;
    ClubReading last;
    bool inMatch = false;
    bool started = false;
    int season = 0;
    int match = 0;
    double prize = 0;
    double careBought = 0;
    double sponsorsSigned = 0;
    const void* sponsor = nullptr;
    int reselectSponsor = 0;
    std::map<const Player*, CarePrices> care;
};
