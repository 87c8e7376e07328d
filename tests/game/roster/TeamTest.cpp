// Squad transfers, team statistics and team advertising.
#include "ClubFixture.h"
#include "tests/support/RowName.h"

namespace roster_test {
namespace {

using TeamTest = ClubFixture;

TEST_F(TeamTest, PlayingXIIsFullAtElevenAndATwelfthTransferFails) {
    // The fullness check comes before each transfer, so it sees 0 to 10 players and must say "not
    // full" each time. The check after the loop sees all eleven.
    for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i) {
        EXPECT_FALSE(team.IsPlayingXIFull()) << "with " << i << " players";
        EXPECT_TRUE(team.TransferFromAvailableRosterToPlayingXI(AddPlayer(30)));
    }
    EXPECT_TRUE(team.IsPlayingXIFull());
    Player* twelfth = AddPlayer(30);
    // A refused transfer has to leave everything as it was: the flag stays off, the player stays
    // on the available roster and the eleven does not grow.
    EXPECT_FALSE(team.TransferFromAvailableRosterToPlayingXI(twelfth));
    EXPECT_FALSE(twelfth->isSelected);
    EXPECT_TRUE(team.availableRoster.Contains(twelfth));
    EXPECT_EQ(team.playingXI.size(), 11u);
}

TEST_F(TeamTest, TransfersMoveAPlayerBetweenTheCollectionsAndMirrorSelection) {
    Player* player = AddPlayer(40);
    ASSERT_TRUE(team.TransferFromAvailableRosterToPlayingXI(player));
    EXPECT_TRUE(player->isSelected);
    EXPECT_FALSE(team.availableRoster.Contains(player));
    // A player is in one collection at a time, so a repeated transfer in the same direction is
    // refused with false. Line by line this walks roster to XI, refusal, XI to roster, refusal.
    EXPECT_FALSE(team.TransferFromAvailableRosterToPlayingXI(player)) << "already selected";
    ASSERT_TRUE(team.TransferFromPlayingXIToAvailableRoster(player));
    EXPECT_FALSE(player->isSelected);
    EXPECT_TRUE(team.playingXI.empty());
    EXPECT_FALSE(team.TransferFromPlayingXIToAvailableRoster(player)) << "not selected";
}

TEST_F(TeamTest, AverageDividesByElevenAndAnEmptyXIHasOneStar) {
    // With nobody selected the average is 0, while the star rating has a floor of 1.
    EXPECT_EQ(team.CalculateAveragePerformanceOfTeam(), 0);
    EXPECT_EQ(team.GetHighestPerformingPlayerStar(), 1);
    team.AddToPlayingXI(AddPlayer(55));
    team.AddToPlayingXI(AddPlayer(33));
    // The divisor is the full eleven, not the number of players picked: (55 + 33) / 11 = 8, where
    // dividing by two players would give 44.
    EXPECT_FLOAT_EQ(team.CalculateAveragePerformanceOfTeam(), 88.0f / 11);
    EXPECT_EQ(team.GetHighestPerformingPlayerStar(), 3);
}

TEST_F(TeamTest, AdvertisingCostsAShareOfTheUsersFollowersInMoney) {
    SetAmount(user.fanFollowers, 51000);
    // 51000 x 25 / 100 for mobile ads; 51000 x 80 / 100 for influencers.
    EXPECT_EQ(team.CalculateAdvertiseCost(Advertise::MobileAds).InternalNumber(), 12750);
    EXPECT_EQ(team.CalculateAdvertiseCost(Advertise::Celebs).InternalNumber(), 40800);
    // The fraction of the percentage is dropped before it is applied: 51000 x 10 / 100 = 5100,
    // where 10.9 would have given 5559.
    EXPECT_EQ(team.CalculateProjectedFollowersGainedPerAd(10.9f).InternalNumber(), 5100);
}

// One purchase attempt: the money held before it, whether the channel should be bought, and the
// money left afterwards. A failed attempt leaves the money untouched.
struct AdvertiseCase {
    long money;
    bool bought;
    long moneyAfter;
};

class TeamAdvertiseTest : public ClubFixture, public testing::WithParamInterface<AdvertiseCase> {};

TEST_P(TeamAdvertiseTest, BuysAChannelWhenTheMoneyCoversTheCost) {
    const AdvertiseCase& c = GetParam();
    SetAmount(user.fanFollowers, 51000);
    SetAmount(user.money, c.money);
    EXPECT_EQ(team.AdvertiseTeam(user, Advertise::TVAds), c.bought);
    EXPECT_EQ(team.teamAdvertisingChecklist[Advertise::TVAds], c.bought);
    EXPECT_EQ(user.money.InternalNumber(), c.moneyAfter);
    // The multiplier starts at 1 and television adds its 10, so a purchase gives 11 and a refusal
    // leaves 1.
    EXPECT_EQ(team.AdvertisePercentage(), c.bought ? 11.0f : 1.0f);
}

// The television cost is 51000 x 10 / 100 = 5100.
INSTANTIATE_TEST_SUITE_P(Money, TeamAdvertiseTest,
                         testing::Values(AdvertiseCase{5099, false, 5099},
                                         AdvertiseCase{5100, true, 0},
                                         AdvertiseCase{9000, true, 3900}),
                         [](const auto& info) {
                             // The starting money names each row, so two rows with the same money
                             // would clash: test names within a suite must be unique.
                             return test_support::RowName("Money", info.param.money);
                         });

TEST_F(TeamTest, CumulativePercentageAddsEveryBoughtChannelAndResetClearsTheFlags) {
    SetAmount(user.fanFollowers, 1000);
    // Enough money for both channels, so neither purchase can fail for lack of funds and the sums
    // below depend on the channels alone.
    SetAmount(user.money, 1000000);
    ASSERT_TRUE(team.AdvertiseTeam(user, Advertise::RadioAds));
    ASSERT_TRUE(team.AdvertiseTeam(user, Advertise::Celebs));
    EXPECT_EQ(team.AdvertisePercentage(), 1 + 2 + 80);
    // The percentage acts here as a plain multiplier with no division by 100: 1000 followers x 83
    // = 83000.
    EXPECT_EQ(team.CalculateProjectedFollowersGained().InternalNumber(), 83000);
    team.ResetTeamAdvertisement();
    for (const auto& [channel, bought] : team.teamAdvertisingChecklist)
        EXPECT_FALSE(bought);
    EXPECT_EQ(team.AdvertisePercentage(), 83) << "the reset does not recompute the multiplier";
}

TEST_F(TeamTest, CumulativeFanFollowersSumTheUsersXI) {
    Player* a = AddPlayer(10);
    Player* b = AddPlayer(60);
    // This third player stays out of the XI. Adding its followers to the total would break the
    // expected sum.
    AddPlayer(90);
    team.AddToPlayingXI(a);
    team.AddToPlayingXI(b);
    // The type is spelled out because a sum of gmpxx numbers is an unevaluated expression; with
    // auto it would refer to its operands instead of holding the result.
    mpz_class expected =
        a->playerFanFollowers.InternalNumber() + b->playerFanFollowers.InternalNumber();
    EXPECT_EQ(team.CalculateCumulativeFanFollowers().InternalNumber(), expected);
}

TEST_F(TeamTest, EnablingStartsEveryChannelUnboughtAndDisablingEmptiesTheSquad) {
    EXPECT_EQ(team.teamAdvertisingChecklist.size(), 5u);
    for (const auto& [channel, bought] : team.teamAdvertisingChecklist)
        EXPECT_FALSE(bought);
    team.AddToPlayingXI(AddPlayer(10));
    AddPlayer(20);
    // Disabling clears both collections and the checklist. One player is put in each collection
    // first, so that an emptied one can be told from one that was never filled.
    team.OnDisableCallback();
    EXPECT_TRUE(team.playingXI.empty());
    EXPECT_EQ(team.availableRoster.Count(), 0);
    EXPECT_TRUE(team.teamAdvertisingChecklist.empty());
    team.OnEnableCallback();
}

}  // namespace
}  // namespace roster_test
