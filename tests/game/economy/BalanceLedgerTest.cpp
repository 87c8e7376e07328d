// The ledger turns readings of the club into rows: purchases by kind, what a match paid, and what
// no purchase explains in the menu, the campaigns.
#include "game/economy/BalanceLedger.h"

#include <gtest/gtest.h>

namespace {

// Sets only the money; the other totals keep the defaults of ClubReading until a test changes
// them.
ClubReading At(double money) {
    ClubReading reading;
    reading.money = money;
    return reading;
}

TEST(BalanceLedgerTest, APurchaseIsASpendOfItsKindAndNotCampaignIncome) {
    // Each case pairs a running total of the reading with the row's spend that should follow it,
    // as pointers to members, so one loop can test all five kinds.
    struct Case {
        const char* label;
        double ClubReading::*total;
        double BalanceRow::*spend;
    };
    const Case cases[] = {
        {"players", &ClubReading::xiValue, &BalanceRow::spentPlayers},
        {"products", &ClubReading::productsLaunched, &BalanceRow::spentProducts},
        {"businesses", &ClubReading::businessesLaunched, &BalanceRow::spentBusinesses},
        {"campaigns", &ClubReading::campaignsInvested, &BalanceRow::spentCampaigns},
        {"care", &ClubReading::careBought, &BalanceRow::spentCare}};
    for (const Case& c : cases) {
        BalanceLedger ledger;
        ledger.Observe(At(1000));
        ClubReading bought = At(700);
        // Money falls from 1000 to 700 while the total rises by 300. The purchase explains the
        // whole drop, so 700 - 1000 + 300 leaves 0 for the campaigns.
        bought.*c.total = 300;
        ledger.Observe(bought);
        ledger.EndVisit(1, 2);
        const BalanceRow& row = ledger.Report().rows.back();
        EXPECT_DOUBLE_EQ(row.*c.spend, 300) << c.label;
        EXPECT_DOUBLE_EQ(row.campaigns, 0) << c.label;
        EXPECT_DOUBLE_EQ(row.money, 700) << c.label;
    }
}

TEST(BalanceLedgerTest, MenuMoneyNoPurchaseExplainsIsTheCampaigns) {
    BalanceLedger ledger;
    ledger.Observe(At(1000));
    ClubReading later = At(1450);
    later.campaignsInvested = 100;
    later.sponsorsSigned = 50;
    ledger.Observe(later);
    ledger.EndVisit(1, 1);
    const BalanceRow& row = ledger.Report().rows.back();
    EXPECT_EQ(row.kind, "visit");
    EXPECT_DOUBLE_EQ(row.sponsor, 50);
    // Money rose by 450. Adding back the 100 invested and taking off the 50 from the sponsor
    // leaves 500 as campaign income.
    EXPECT_DOUBLE_EQ(row.campaigns, 1450 - 1000 + 100 - 50);
}

TEST(BalanceLedgerTest, AMatchSplitsItsPayIntoPrizeAndMerchandiseAndStartsTheNextRowAfresh) {
    BalanceLedger ledger;
    ledger.Observe(At(1000));
    ClubReading stadium = At(1000);
    stadium.inMatch = true;
    // Entering with unchanged money makes 1000 the starting point, so the later rise to 1600 falls
    // within the match.
    ledger.Observe(stadium);
    stadium.money = 1600;
    stadium.fans = 40;
    ledger.Observe(stadium);
    ClubReading back = At(1600);
    back.fans = 40;
    ledger.Observe(back);
    // The ledger is told a prize of 500; the remaining 100 of the 600 earned must become
    // merchandise.
    ledger.EndMatch(1, 3, 500);
    ledger.EndVisit(1, 4);
    ASSERT_EQ(ledger.Report().rows.size(), 2u);
    const BalanceRow& match = ledger.Report().rows[0];
    EXPECT_EQ(match.kind, "match");
    EXPECT_DOUBLE_EQ(match.prize, 500);
    EXPECT_DOUBLE_EQ(match.merchandise, 100);
    EXPECT_DOUBLE_EQ(match.followers, 40);
    EXPECT_DOUBLE_EQ(match.campaigns, 0);
    const BalanceRow& visit = ledger.Report().rows[1];
    // A prize of 0 shows that the match's amounts were not carried into the next row.
    EXPECT_DOUBLE_EQ(visit.prize, 0);
    EXPECT_DOUBLE_EQ(visit.money, 1600);
}

}  // namespace
