// A product's launch, reach and projected sales, and its campaign per channel: prices, rewards,
// buying, the end of a campaign and the reset after a match.
#include "tests/game/business/BusinessFixture.h"

#include <tuple>

namespace business_test {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Pins down the arithmetic of a single product without any screen: what a launch costs, how far
// its advertising reaches, and what a campaign earns and when it ends. Products, club and a
// hand-moved clock come from the shared fixture. Fans and unit price are the inputs of the
// formulas, and bought channels raise the stored reach, which drives projected sales. The last
// test covers the manager that sorts products into numbered categories.
struct CampaignCase {
    const char* label;
    double unit;
    int fans;
    Advertise channel;
    int reward;
    int perSecond;
    int cost;
    int projected;
};

class CampaignFormulaTest : public BusinessFixture,
                            public testing::WithParamInterface<CampaignCase> {};

// The four results come from the same two inputs, so one row of the table ties them together. The
// unit price is cut to a whole number before it is set.
TEST_P(CampaignFormulaTest, RewardPerSecondCostAndProjectionFollowFansAndUnitPrice) {
    const CampaignCase& c = GetParam();
    SetAmount(bat->merchUnitCost, static_cast<long>(c.unit));
    SetFans(c.fans);
    EXPECT_EQ(bat->CalculateReward(c.channel).InternalNumber(), c.reward);
    EXPECT_EQ(bat->CalculateRewardPerSecond(c.channel).InternalNumber(), c.perSecond);
    EXPECT_EQ(bat->CalculateAdvertiseCost(c.channel).InternalNumber(), c.cost);
    EXPECT_EQ(bat->CalculateProjectedSales(c.channel).InternalNumber(), c.projected);
}

// Radio reaches 2 percent: 51000 fans at 2 each give 2040 a second, 306000 over 150 seconds, and a
// cost of 91800, which is 30 percent. With one fan a second earns less than 1 and rounds down to
// 0, yet the whole reward is still 24, so the reward is not built from the rounded figure. A
// channel outside the enum gives zeros.
INSTANTIATE_TEST_SUITE_P(
    Channels, CampaignFormulaTest,
    testing::Values(CampaignCase{"Television", 2, 50, Advertise::TVAds, 900, 10, 270, 10},
                    CampaignCase{"InfluencersOneFan", 1, 1, Advertise::Celebs, 24, 0, 0, 0},
                    CampaignCase{"NoFans", 7, 0, Advertise::MobileAds, 0, 0, 0, 0},
                    CampaignCase{"RadioNewClub", 2, 51000, Advertise::RadioAds, 306000, 2040, 91800,
                                 2040},
                    CampaignCase{"NoChannel", 2, 51000, static_cast<Advertise>(9), 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BusinessFixture, LaunchTakesTheCostOnceAndMoneyEqualToItIsEnough) {
    SetMoney(5000);
    EXPECT_TRUE(bat->LaunchMerchandise(user));
    EXPECT_TRUE(bat->isLaunched);
    EXPECT_EQ(Money(), 0);

    // The failed launch must leave the money whole, so nothing may be taken before the check has
    // passed.
    SetMoney(2999);
    EXPECT_FALSE(ball->LaunchMerchandise(user));
    EXPECT_FALSE(ball->isLaunched);
    EXPECT_EQ(Money(), 2999);
}

TEST_F(BusinessFixture, ReachAddsTheBoughtChannelsAndDrivesTheProjectedSales) {
    SetFans(51000);
    SetAmount(bat->merchUnitCost, 20);
    EXPECT_FLOAT_EQ(bat->AdvertisingPercentage(), 1);
    EXPECT_EQ(bat->CalculateProjectedSales().InternalNumber(), 20 * 510);
    for (auto& [channel, bought] : bat->merchAdvertisingCheckList)
        bought = true;
    // The marks were set by hand, and reach is not updated until this call. All channels together
    // add 122 to the base of 1.
    bat->CalculateCumulativeAdvertisingPercentage();
    EXPECT_FLOAT_EQ(bat->AdvertisingPercentage(), 123);
    EXPECT_EQ(bat->CalculateProjectedSales().InternalNumber(), 20 * (51000 * 123 / 100));
    SetFans(99);
    bat->merchAdvertisingCheckList.clear();
    bat->CalculateCumulativeAdvertisingPercentage();
    // One percent of 99 fans is less than one unit. Units are rounded down before the price is
    // applied, so the result is 0 and not 19.
    EXPECT_EQ(bat->CalculateProjectedSales().InternalNumber(), 0);
}

TEST_F(BusinessFixture, BuyingAChannelChargesMarksRaisesReachAndAddsTheInvestment) {
    // The fans keep the cost above zero; a free channel could be bought without money and the last
    // attempt would not fail.
    SetFans(50);
    const mpz_class cost = bat->CalculateAdvertiseCost(Advertise::TVAds).InternalNumber();
    SetMoney(cost * 2);
    EXPECT_TRUE(bat->AdvertiseMerchandise(user, Advertise::TVAds));
    EXPECT_TRUE(bat->AdvertiseMerchandise(user, Advertise::TVAds));
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(bat->merchAdvertisingCheckList[Advertise::TVAds]);
    // Bought twice but counted once: base 1 plus television 10. The mark is a yes or no, while the
    // investment below adds up both payments.
    EXPECT_FLOAT_EQ(bat->AdvertisingPercentage(), 11);
    EXPECT_EQ(bat->merchandiseLifetimeAdvertisingInvestments[Advertise::TVAds].InternalNumber(),
              cost * 2);
    EXPECT_FALSE(bat->AdvertiseMerchandise(user, Advertise::TVAds));
    EXPECT_EQ(bat->merchandiseLifetimeAdvertisingInvestments[Advertise::TVAds].InternalNumber(),
              cost * 2);
}

TEST_F(BusinessFixture, ACampaignRunsItsDurationAndEndsOnlyAfterItsEndTime) {
    // A campaign that never began counts as ended.
    EXPECT_TRUE(bat->CheckIfCampaignEnded(Advertise::RadioAds, false));
    bat->BeginCampaign(Advertise::RadioAds);
    EXPECT_TRUE(bat->merchAdvertisingCheckList[Advertise::RadioAds]);
    EXPECT_FLOAT_EQ(bat->GetCampaignRemainingTime(Advertise::RadioAds), 150);
    // This leaves 0.75 seconds, reported in two parts: 0 whole seconds and 750 milliseconds.
    clock.Advance(TimeSpan::FromMilliseconds(149250));
    EXPECT_FLOAT_EQ(bat->GetCampaignRemainingTime(Advertise::RadioAds), 0);
    EXPECT_FLOAT_EQ(bat->GetCampaignRemainingTimeKaMiliseconds(Advertise::RadioAds), 750);
    clock.Advance(TimeSpan::FromMilliseconds(750));
    // Exactly at the end time the campaign still runs; it takes one tick more to end it.
    EXPECT_FALSE(bat->CheckIfCampaignEnded(Advertise::RadioAds, false));
    clock.Advance(TimeSpan(1));
    EXPECT_TRUE(bat->CheckIfCampaignEnded(Advertise::RadioAds, false));
}

TEST_F(BusinessFixture, ResetClearsFinishedChannelsAndKeepsRunningOnes) {
    bat->BeginCampaign(Advertise::RadioAds);
    bat->BeginCampaign(Advertise::Celebs);
    // Past the end of Celebs but well inside radio's 150 seconds.
    clock.AdvanceSeconds(31);
    bat->ResetMerchandiseAdvertisement();
    EXPECT_TRUE(bat->merchAdvertisingCheckList[Advertise::RadioAds]);
    EXPECT_FALSE(bat->merchAdvertisingCheckList[Advertise::Celebs]);
    EXPECT_FALSE(bat->merchAdvertisingCheckList[Advertise::TVAds]);
}

struct CategoryCase {
    int category;
    const char* expected;
};

TEST_F(BusinessFixture, CatalogueCategoryNumbersPickTheirListsAndOthersDoNothing) {
    AddProduct<Gloves>(manager.glovesMerchandises, "Test Gloves", 1, 0, 1);
    AddProduct<Cap>(manager.capMerchandises, "Test Cap", 1, 0, 1);
    // The manager is initialised again so that the two products added above enter the whole list.
    manager.Init();
    for (const CategoryCase& c : {CategoryCase{1, "Test Bat"}, CategoryCase{2, "Test Ball"},
                                  CategoryCase{3, "Test Gloves"}, CategoryCase{4, "Test Cap"}}) {
        ASSERT_EQ(manager.CategoryList(c.category).size(), 1u) << c.category;
        EXPECT_EQ(manager.CategoryList(c.category)[0]->merchName, c.expected);
    }
    EXPECT_TRUE(manager.CategoryList(0).empty());
    EXPECT_TRUE(manager.CategoryList(7).empty());
    std::vector<std::string> order;
    for (const Merchandise* product : manager.entireMerchandiseList)
        order.push_back(product->merchName);
    // The whole list puts caps before gloves, although gloves are category 3 and caps 4, so a
    // category number says nothing about a position in it.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Test Bat", "Test Ball", "Test Cap", "Test Gloves"}));

    SetMoney(100000);
    // First a category that does not exist, then an index past the only pair of gloves. Both are
    // ignored without a charge, and the valid call after them costs 1.
    manager.LaunchParticularMerchandise(7, 0);
    manager.LaunchParticularMerchandise(3, 1);
    EXPECT_EQ(Money(), 100000);
    manager.LaunchParticularMerchandise(3, 0);
    EXPECT_TRUE(manager.CategoryList(3)[0]->isLaunched);
    EXPECT_EQ(Money(), 99999);
}

}  // namespace
}  // namespace business_test
