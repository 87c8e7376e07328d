/*
 * Turns successive club readings into report rows by accounting for changes in money. Observe adds
 * the differences from the previous reading to the open row; income that no spend or sponsor
 * explains gathers in matchIncome around a match and in the row's campaigns otherwise. EndMatch
 * and EndVisit close the row, so a period's final reading must be observed before them.
 */
#include "game/economy/BalanceLedger.h"

#include <algorithm>

void BalanceLedger::Observe(const ClubReading& reading) {
    if (!started) {
        // The first reading is compared with itself, so the club's starting money is not booked as
        // income.
        started = true;
        last = reading;
    }
    const double players = reading.xiValue - last.xiValue;
    const double businesses = reading.businessesLaunched - last.businessesLaunched;
    const double products = reading.productsLaunched - last.productsLaunched;
    const double campaigns = reading.campaignsInvested - last.campaignsInvested;
    const double care = reading.careBought - last.careBought;
    const double sponsor = reading.sponsorsSigned - last.sponsorsSigned;
    // If money falls from 100 to 70 while the XI gains 50 in value and a sponsor adds 10, earned
    // is -30 + 50 - 10 = 10.
    const double change = reading.money - last.money;
    open.spentPlayers += players;
    open.spentBusinesses += businesses;
    open.spentProducts += products;
    open.spentCampaigns += campaigns;
    open.spentCare += care;
    open.sponsor += sponsor;
    // What no purchase and no sponsor explains: a match's pay in the stadium, the campaigns'
    // earnings in the menu.
    const double earned = change + players + businesses + products + campaigns + care - sponsor;
    // One end in a match is enough, so pay that arrives between the last match reading and the
    // first menu one still counts for the match.
    if (reading.inMatch || last.inMatch) {
        matchIncome += earned;
        open.followers += reading.fans - last.fans;
    } else {
        open.campaigns += earned;
    }
    open.money = reading.money;
    open.fans = reading.fans;
    open.seconds = reading.seconds;
    open.cheapest = reading.cheapest;
    open.campaignsPerSecond = reading.campaignsPerSecond;
    if (!reading.inMatch)
        open.careForTeam = reading.careForTeam;
    last = reading;
}

void BalanceLedger::EndMatch(int season, int match, double prize) {
    // The prize is capped by the income seen: with 80 earned, a prize of 30 leaves 50 for
    // merchandise, while a prize of 100 is cut to 80 and leaves 0.
    open.prize = std::min(std::max(prize, 0.0), std::max(matchIncome, 0.0));
    open.merchandise = std::max(matchIncome - open.prize, 0.0);
    Close(BalanceReport::MATCH, season, match);
}

void BalanceLedger::EndVisit(int season, int match) {
    Close(BalanceReport::VISIT, season, match);
}

void BalanceLedger::Close(const std::string& kind, int season, int match) {
    open.kind = kind;
    open.season = season;
    open.match = match;
    report.rows.push_back(open);
    // Holdings and prices carry over as current state, while earnings and spends restart at zero
    // for the next row.
    const BalanceRow carried = open;
    open = BalanceRow{};
    open.money = carried.money;
    open.fans = carried.fans;
    open.seconds = carried.seconds;
    open.cheapest = carried.cheapest;
    open.campaignsPerSecond = carried.campaignsPerSecond;
    open.careForTeam = carried.careForTeam;
    matchIncome = 0;
}
