// Buying and releasing players, the user's purchase test, and the overseer's money.
#include "ClubFixture.h"
#include "tests/support/RowName.h"

#include "game/business/UIOverseerEngine.h"
#include "game/roster/Sponsor.h"

namespace roster_test {
namespace {

using OverseerTest = ClubFixture;

// Checks the overseer's money and followers as players are bought and released, costs are
// subtracted and sponsors sign, on the user and team that ClubFixture supplies. Starting amounts
// are set with SetAmount and the exact InternalNumber is compared afterwards, so an error of one
// shows. The table rows sit at and next to each threshold. Two tests go through UIOverseerEngine,
// the others call the overseer directly.
struct BuyCase {
    const char* name;
    long moneyOverPrice;  // the user's money minus the player's price
    bool bought;
    // Differs from bought in the Equal row: a user with exactly the price can buy the player but
    // is not offered him, because the offer needs at least one more.
    bool offered;  // what the auction's purchase test says
};

class OverseerBuyTest : public ClubFixture, public testing::WithParamInterface<BuyCase> {};

TEST_P(OverseerBuyTest, BuyingNeedsTheMoneyAndOfferingNeedsMore) {
    const BuyCase& c = GetParam();
    Player* player = AddPlayer(30);
    const mpz_class price = player->playerMoney.InternalNumber();
    SetAmount(user.money, price + c.moneyOverPrice);
    SetAmount(user.fanFollowers, 51000);
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIOverseerEngine>();

    // Asked before BuyPlayer, because a purchase spends the money this test compares with the
    // price and selects the player.
    EXPECT_EQ(ui->CanBuyPlayer(player), c.offered);
    EXPECT_EQ(ui->BuyPlayer(player), c.bought);
    EXPECT_EQ(player->isSelected, c.bought);
    // After a purchase the price cancels out: (price + 1) - price leaves 1 in the OneOver row.
    // Both branches are wrapped in mpz_class because GMP sums are expression objects, not
    // mpz_class values, and the conditional needs one common type.
    const mpz_class moneyAfter =
        c.bought ? mpz_class(c.moneyOverPrice) : mpz_class(price + c.moneyOverPrice);
    const mpz_class followersAfter =
        c.bought ? mpz_class(51000 + player->playerFanFollowers.InternalNumber())
                 : mpz_class(51000);
    EXPECT_EQ(user.money.InternalNumber(), moneyAfter);
    EXPECT_EQ(user.fanFollowers.InternalNumber(), followersAfter);
}

INSTANTIATE_TEST_SUITE_P(Money, OverseerBuyTest,
                         testing::Values(BuyCase{"OneShort", -1, false, false},
                                         BuyCase{"Equal", 0, true, false},
                                         BuyCase{"OneOver", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverseerTest, BuyingThenReleasingRestoresMoneyFollowersAndSquad) {
    Player* player = AddPlayer(64);
    // Built from a string because 900000000000000 does not fit a long on platforms where long has
    // 32 bits.
    SetAmount(user.money, mpz_class("900000000000000"));
    SetAmount(user.fanFollowers, mpz_class("77000000000"));
    ASSERT_TRUE(user.BuyPlayerFromAvailableRoster(player));
    EXPECT_TRUE(team.IsInPlayingXI(player));
    ASSERT_TRUE(user.RemovePlayerFromCurrentRoster(player));
    EXPECT_EQ(user.money.InternalNumber(), mpz_class("900000000000000"));
    EXPECT_EQ(user.fanFollowers.InternalNumber(), mpz_class("77000000000"));
    EXPECT_FALSE(player->isSelected);
    EXPECT_TRUE(team.availableRoster.Contains(player));
    EXPECT_FALSE(user.RemovePlayerFromCurrentRoster(player)) << "no longer in the XI";
}

TEST_F(OverseerTest, ReleasingAfterTheFollowersFellBelowThePlayersFloorsThemAtZero) {
    Player* player = AddPlayer(80);
    // With exactly the price to spend, the money goes from the price to 0 on buying and back to
    // the price on release, so the last check catches any loss or gain.
    SetAmount(user.money, player->playerMoney.InternalNumber());
    ASSERT_TRUE(user.BuyPlayerFromAvailableRoster(player));
    // The purchase added the player's followers; cutting the total to 10 makes the release take
    // away more than is left. The refund must still be paid in full.
    SetAmount(user.fanFollowers, 10);
    ASSERT_TRUE(user.RemovePlayerFromCurrentRoster(player));
    EXPECT_EQ(user.fanFollowers.InternalNumber(), 0);
    EXPECT_EQ(user.money.InternalNumber(), player->playerMoney.InternalNumber());
}

TEST_F(OverseerTest, NoPurchaseIntoAFullXIOfAnotherNationOrWithoutATeam) {
    // A large balance keeps the price from being the reason for any refusal below.
    SetAmount(user.money, mpz_class("1000000000000000000"));
    for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i)
        ASSERT_TRUE(user.BuyPlayerFromAvailableRoster(AddPlayer(5)));
    EXPECT_FALSE(user.BuyPlayerFromAvailableRoster(AddPlayer(5))) << "full XI";
    // Frees one place, so the next refusal comes from the nationality and not from a full XI.
    team.TransferFromPlayingXIToAvailableRoster(team.playingXI.back());
    Player* foreigner = AddPlayer(5, Nationality::Pakistan);
    EXPECT_FALSE(user.BuyPlayerFromAvailableRoster(foreigner)) << "another nation's player";
    EXPECT_FALSE(foreigner->isSelected);
    // Comes last because the earlier steps need the team. A null team must give a plain refusal,
    // not a crash.
    user.assignedTeam = nullptr;
    EXPECT_FALSE(user.BuyPlayerFromAvailableRoster(AddPlayer(5))) << "no team";
}

struct SubtractCase {
    long money;
    long cost;
    bool paid;
    // Equals money in a row that is not paid: a refused cost takes nothing, not even a part.
    long moneyAfter;
};

class OverseerSubtractTest : public ClubFixture,
                             public testing::WithParamInterface<SubtractCase> {};

TEST_P(OverseerSubtractTest, NeverGoesBelowZero) {
    const SubtractCase& c = GetParam();
    SetAmount(user.money, c.money);
    BrevaneUtils::Boilerplates::Money cost;
    // A new Money starts at zero, so adding the cost makes it exactly c.cost.
    cost.AddToEconomy(mpz_class(c.cost));
    EXPECT_EQ(user.SubtractFromOverseerMoney(cost), c.paid);
    EXPECT_EQ(user.money.InternalNumber(), c.moneyAfter);
}

// The rows fix the rule as cost <= money: 101 from 100 is refused, 100 from 100 leaves 0, and a
// cost of 0 counts as paid even with no money.
INSTANTIATE_TEST_SUITE_P(
    Money, OverseerSubtractTest,
    testing::Values(SubtractCase{100, 101, false, 100}, SubtractCase{100, 100, true, 0},
                    SubtractCase{100, 1, true, 99}, SubtractCase{0, 0, true, 0}),
    [](const auto& info) {
        return test_support::RowName("Money", info.param.money, "Cost", info.param.cost);
    });

struct SponsorCase {
    long fans;
    bool signedUp;
};

class OverseerSponsorTest : public ClubFixture, public testing::WithParamInterface<SponsorCase> {};

TEST_P(OverseerSponsorTest, ASponsorSignsAtItsFollowerThresholdAndPaysOnce) {
    Sponsor sponsor;
    SetAmount(sponsor.sponsorFollowerUnlock, 50000);
    SetAmount(sponsor.sponsorMoney, 250000);
    SetAmount(user.fanFollowers, GetParam().fans);
    SetAmount(user.money, 10);
    EXPECT_EQ(user.BuySponsorForTeam(sponsor), GetParam().signedUp);
    EXPECT_EQ(user.sponsor, GetParam().signedUp ? &sponsor : nullptr);
    // Signing adds the payment to what the user already has, 10 + 250000 = 250010. A second
    // payment would show as 500010.
    EXPECT_EQ(user.money.InternalNumber(), GetParam().signedUp ? 250010 : 10);
}

// One fan short of 50000 is refused and exactly 50000 is enough, so the threshold itself is
// included.
INSTANTIATE_TEST_SUITE_P(Fans, OverseerSponsorTest,
                         testing::Values(SponsorCase{49999, false}, SponsorCase{50000, true},
                                         SponsorCase{51000, true}),
                         [](const auto& info) {
                             return test_support::RowName("Fans", info.param.fans);
                         });

TEST_F(OverseerTest, TheTeamSetThroughTheMenuFacadeIsTheOneTheUserBuysFrom) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIOverseerEngine>();
    SetAmount(user.money, mpz_class("900000000000000"));
    Player* indian = AddPlayer(40);
    Player* english = AddPlayer(40, Nationality::England);
    Team other;
    // Matches the English player's nationality, since an overseer cannot buy a player of another
    // nation than his team's.
    other.teamNationality = Nationality::England;
    other.AddToAvailableRoster(english);
    ui->SetTeamOfUser(&other);
    EXPECT_FALSE(ui->BuyPlayer(indian)) << "the old team's players are no longer on offer";
    EXPECT_TRUE(ui->BuyPlayer(english));
    EXPECT_TRUE(other.IsInPlayingXI(english));
    // Points the user back at the fixture's team before the local team goes out of scope, so the
    // fixture is not left with a pointer to a destroyed object.
    ui->SetTeamOfUser(&team);
}

}  // namespace
}  // namespace roster_test
