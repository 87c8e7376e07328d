// The business after a match: units sold and revenue for launched and unlaunched products, the
// sold list, and the advertising resets.
#include "tests/game/business/BusinessFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/business/BusinessMatchEnd.h"
#include "game/persistence/PreferenceKeyStrings.h"

namespace business_test {
namespace {

// Checks what a finished match does to the club's products: units sold are fans times reach over a
// hundred, and products that are not launched sell nothing. The club, its two products and the
// clock come from the shared fixture, and the tests set the fans, prices and marks they depend on.
// Reach is a stored figure, so channels ticked by hand count only after it is recalculated.
// Recording a sale both returns the units and adds them to the product's lifetime total.
TEST_F(BusinessFixture, ALaunchedProductSellsFansTimesReachOverAHundred) {
    SetFans(51000);
    SetAmount(bat->merchUnitCost, 20);
    SetAmount(ball->merchUnitCost, 20);
    bat->isLaunched = true;
    bat->merchAdvertisingCheckList[Advertise::PrintMedia] = true;
    bat->merchAdvertisingCheckList[Advertise::TVAds] = true;
    bat->CalculateCumulativeAdvertisingPercentage();
    // Base reach 1, print 5 and television 10 make 16, so 51000 fans buy 8160 units, worth 163200
    // at 20 each.
    const mpz_class units = 51000 * 16 / 100;
    EXPECT_EQ(user.QuantityOfMerchandiseSold(*bat).InternalNumber(), units);
    EXPECT_EQ(user.CalculateMerchandiseRevenue(*bat).InternalNumber(), 20 * units);
    EXPECT_EQ(user.QuantityOfMerchandiseSold(*ball).InternalNumber(), 0);
    EXPECT_EQ(user.CalculateMerchandiseRevenue(*ball).InternalNumber(), 0);
    EXPECT_EQ(user.CalculateTotalMerchandiseRevenue().InternalNumber(), 20 * units);
    EXPECT_EQ(bat->CalculateProjectedSales().InternalNumber(), 20 * units);
}

TEST_F(BusinessFixture, TheSoldListHoldsLaunchedProductsAndAddsTheirUnitsToLifetimeSales) {
    SetFans(1000);
    ball->isLaunched = true;
    const std::vector<Merchandise*> sold = BusinessMatchEnd::LaunchedMerchandise(user);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0], ball);
    // With no channel bought the reach is 1, so 1000 fans take 10 units, and the second call adds
    // 10 more.
    EXPECT_EQ(BusinessMatchEnd::RecordMerchandiseSold(user, *ball).InternalNumber(), 10);
    BusinessMatchEnd::RecordMerchandiseSold(user, *ball);
    EXPECT_EQ(ball->merchandiseLifetimeSales.InternalNumber(), 20);
    EXPECT_EQ(BusinessMatchEnd::RecordMerchandiseSold(user, *bat).InternalNumber(), 0);
}

TEST_F(BusinessFixture, TheResetsClearEndedCampaignsTheTeamsAdvertisingAndFlagTheButton) {
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash, 0);
    bat->BeginCampaign(Advertise::Celebs);
    ball->BeginCampaign(Advertise::RadioAds);
    team.teamAdvertisingChecklist[Advertise::TVAds] = true;
    // Sixty seconds outlast the Celebs campaign but not the 150 seconds of radio, so just one of
    // the two marks is cleared.
    clock.AdvanceSeconds(60);
    BusinessMatchEnd::ResetAdvertisements(user);
    EXPECT_FALSE(bat->merchAdvertisingCheckList[Advertise::Celebs]);
    EXPECT_TRUE(ball->merchAdvertisingCheckList[Advertise::RadioAds]);
    EXPECT_FALSE(team.teamAdvertisingChecklist[Advertise::TVAds]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash), 1);
}

}  // namespace
}  // namespace business_test
