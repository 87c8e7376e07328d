// The auction's rules: who may be bought, what the user is told, how the sort buttons order the
// available column, the XI counter and when the next button shows.
#include "tests/game/screens/team/PlayerAuctionFixture.h"
#include "tests/support/RowName.h"

#include "game/ui/UIAnimationManager.h"
#include "game/ui/UIParticleFXManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auction_test {
namespace {

using Names = std::vector<std::string>;

// --- Money: the screen wants more than the price, the overseer accepts exactly the price. ---

struct MoneyCase {
    int offset;  // money less the price
    // What CanBuyPlayer must answer, and whether the buy button asks for confirmation instead of
    // refusing.
    bool screenOffers;
    // Whether the overseer, asked directly and not through the screen, makes the purchase.
    bool overseerBuys;
};

class AuctionMoneyTest : public PlayerAuctionFixture,
                         public testing::WithParamInterface<MoneyCase> {};

// Puts one purchase to both judges around the exact price. They differ only at offset 0, where the
// screen refuses and the overseer sells, so neither check can stand in for the other.
TEST_P(AuctionMoneyTest, ScreenIsStrictWhereTheOverseerIsInclusive) {
    const MoneyCase c = GetParam();
    // Seven leaves room in the XI; a full one would be refused for that reason before money
    // counted.
    FillXI(7);
    Player* target = RosterPlayer("Target", 10);
    // The price is read from the player, so the cases hold whatever his performance makes him
    // cost.
    mpz_class money = target->playerMoney.InternalNumber() + c.offset;
    SetMoney(money);
    PrepareAuction();
    Open();

    EXPECT_EQ(auction->CanBuyPlayer(target), c.screenOffers);
    // The card exists even when the player cannot be afforded: the refusal comes on pressing the
    // button.
    ASSERT_NE(RosterCard(target), nullptr);
    RosterCard(target)->BuyPlayer();
    if (c.screenOffers) {
        EXPECT_TRUE(popup->IsConfirmationShowing());
        EXPECT_EQ(popup->ConfirmationDBHeaderMessageText->text, "SELECT?");
        EXPECT_FALSE(popup->IsDialogShowing());
    } else {
        EXPECT_TRUE(popup->IsDialogShowing());
        EXPECT_EQ(popup->dialogMessage->text, "Not enough money!");
        EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "Sorry!");
    }
    // The press above has at most opened a box that nobody has answered, so the money and the
    // player are still where they were and the overseer judges the same state.
    EXPECT_EQ(user.BuyPlayerFromAvailableRoster(target), c.overseerBuys);
}

INSTANTIATE_TEST_SUITE_P(Prices, AuctionMoneyTest,
                         testing::Values(MoneyCase{-1, false, false}, MoneyCase{0, false, true},
                                         MoneyCase{1, true, true}),
                         [](const auto& info) {
                             return test_support::RowName("Offset", info.param.offset);
                         });

// --- What the buy button says for each state of the XI and the purse. ---

struct BuyCase {
    // How many players are in the XI before the button is pressed; 11 is full.
    int xiSize;
    // Picks between a purse far above the price and an empty one.
    bool rich;
    const char* header;
    const char* message;  // empty: the confirmation is asked
};

class AuctionBuyMessageTest : public PlayerAuctionFixture,
                              public testing::WithParamInterface<BuyCase> {};

// One press must open one kind of box: the confirmation with both button captions, or the plain
// dialog with the reason.
TEST_P(AuctionBuyMessageTest, TellsWhyOrAsksToConfirm) {
    const BuyCase c = GetParam();
    FillXI(c.xiSize);
    Player* target = RosterPlayer("Kofi Brandt", 10);
    SetMoney(c.rich ? mpz_class("1000000000000") : mpz_class(0));
    PrepareAuction();
    Open();

    ASSERT_NE(RosterCard(target), nullptr);
    RosterCard(target)->BuyPlayer();
    // The row's message decides which branch is checked. It is a C string, so it is wrapped to ask
    // whether it is empty.
    if (std::string(c.message).empty()) {
        ASSERT_TRUE(popup->IsConfirmationShowing());
        EXPECT_EQ(popup->ConfirmationDBHeaderMessageText->text, c.header);
        // The price goes through the player's own formatter, so this fixes the sentence and its
        // line breaks but not how amounts are written.
        EXPECT_EQ(popup->confirmationMessage->text,
                  "Do you wish to select\nKofi Brandt?\n Spend $" +
                      target->playerMoney.GetFormattedStringLongForm(0) + "?");
        EXPECT_EQ(popup->positiveResponseMessageText->text, "SELECT");
        EXPECT_EQ(popup->negativeResponseMessageText->text, "CANCEL");
        // The popup keeps the card that asked, which ties the later answer to that card and no
        // other.
        EXPECT_EQ(popup->callerObject.Get(), RosterCard(target));
    } else {
        ASSERT_TRUE(popup->IsDialogShowing());
        EXPECT_FALSE(popup->IsConfirmationShowing());
        EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, c.header);
        EXPECT_EQ(popup->dialogMessage->text, c.message);
    }
}

// The third row breaks two rules at once, a full team and no money, and expects the message about
// the team, so that rule has to be tested first.
INSTANTIATE_TEST_SUITE_P(States, AuctionBuyMessageTest,
                         testing::Values(BuyCase{10, true, "SELECT?", ""},
                                         BuyCase{11, true, "Oops!", "Team is full!"},
                                         BuyCase{11, false, "Oops!", "Team is full!"},
                                         BuyCase{10, false, "Sorry!", "Not enough money!"}),
                         [](const auto& info) {
                             return test_support::RowName("XI", info.param.xiSize,
                                                          info.param.rich ? "Rich" : "Poor");
                         });

// --- Answers reach only the card that asked, and a refused transfer leaves the card be. ---

TEST_F(PlayerAuctionFixture, OnlyTheAskingCardActsOnTheAnswer) {
    FillXI(5);
    Player* asked = RosterPlayer("Asked", 10);
    Player* other = RosterPlayer("Other", 10);
    // Enough money for both players, so the other one stays behind because his card did not ask
    // and not because of his price.
    SetMoney(mpz_class("1000000000"));
    PrepareAuction();
    Open();

    ConfirmBuy(asked);
    // ConfirmBuy waits only for the answer to arrive. The longer wait lets the cards finish moving
    // before the columns are read.
    Run(SETTLE_SECONDS);

    EXPECT_TRUE(asked->isSelected);
    EXPECT_FALSE(other->isSelected);
    // The purchase must show in both columns: the old card is gone and a new one stands in the XI.
    EXPECT_EQ(RosterCard(asked), nullptr);
    EXPECT_NE(XICard(asked), nullptr);
    EXPECT_NE(RosterCard(other), nullptr);
    EXPECT_FALSE(popup->IsConfirmationShowing());
}

TEST_F(PlayerAuctionFixture, ARefusedTransferKeepsTheCardAndThrowsNothing) {
    FillXI(5);
    Player* target = RosterPlayer("Taken", 10);
    SetMoney(mpz_class("1000000000"));
    PrepareAuction();
    Open();
    // Counted after the screen has opened, so effects from the opening itself do not disturb the
    // comparison.
    const size_t effects = UIParticleFXManager::Instance()->gameObject()->childCount();
    const mpz_class money = user.money.InternalNumber();

    ASSERT_NE(RosterCard(target), nullptr);
    RosterCard(target)->BuyPlayer();
    // Selected behind the screen's back: the overseer now refuses the purchase.
    team.TransferFromAvailableRosterToPlayingXI(target);
    // The box is still open from before the transfer, so the answer reaches a card whose player is
    // no longer available.
    popup->PositiveResponse();
    Run(ANSWER_SECONDS);

    // The card stays although the team has already moved the player, because the screen changes
    // its columns only after a purchase that the overseer has accepted.
    EXPECT_NE(RosterCard(target), nullptr);
    EXPECT_EQ(AvailableCardsList(), Names{"Taken"});
    EXPECT_EQ(UIParticleFXManager::Instance()->gameObject()->childCount(), effects);
    // The transfer on the team moved no money, so any difference would come from the refused
    // purchase.
    EXPECT_EQ(user.money.InternalNumber(), money);
}

TEST_F(PlayerAuctionFixture, BuyingAndRemovingMoveMoneyFansAndCards) {
    FillXI(5);
    Player* target = RosterPlayer("Mover", 30);
    SetMoney(mpz_class("10000000000"));
    // Zeroing first makes 51000 the whole count and not an addition to what the club began with.
    user.fanFollowers.SetToZero();
    user.fanFollowers.AddToEconomy(51000u);
    PrepareAuction();
    Open();
    // Read once the screen is open, as the figure that the purchase and the removal are both
    // measured from.
    const mpz_class money = user.money.InternalNumber();

    ConfirmBuy(target);
    EXPECT_EQ(user.money.InternalNumber(), money - target->playerMoney.InternalNumber());
    EXPECT_EQ(user.fanFollowers.InternalNumber(),
              51000 + target->playerFanFollowers.InternalNumber());
    // The card in the available column is not the one used from here on: the player now has a card
    // of the other kind, which must show the same price.
    ASSERT_NE(XICard(target), nullptr);
    EXPECT_EQ(XICard(target)->playerCost->text, "$" + target->playerMoney.GetFormattedString());

    // Done step by step and not with ConfirmRemove, because the texts of the box have to be read
    // before it is answered.
    XICard(target)->RemovePlayer();
    EXPECT_EQ(popup->ConfirmationDBHeaderMessageText->text, "REMOVE?");
    EXPECT_EQ(popup->confirmationMessage->text,
              "Do you want to remove \nMover?(Recieve back $" +
                  target->playerMoney.GetFormattedStringLongForm(0) + ")");
    EXPECT_EQ(popup->positiveResponseMessageText->text, "REMOVE");
    popup->PositiveResponse();
    Run(ANSWER_SECONDS);

    // The whole price and all the followers go back, so buying and then removing a player ends
    // exactly where it began.
    EXPECT_EQ(user.money.InternalNumber(), money);
    EXPECT_EQ(user.fanFollowers.InternalNumber(), 51000);
    ASSERT_NE(RosterCard(target), nullptr);
    EXPECT_EQ(RosterCard(target)->playerCost->text, "$" + target->playerMoney.GetFormattedString());
}

TEST_F(PlayerAuctionFixture, TheNegativeAnswerOnlyClosesTheBox) {
    FillXI(5);
    Player* target = RosterPlayer("Stays", 10);
    SetMoney(mpz_class("1000000000"));
    PrepareAuction();
    Open();

    ASSERT_NE(RosterCard(target), nullptr);
    RosterCard(target)->BuyPlayer();
    popup->NegativeResponse();
    // Waits longer than an answer takes to arrive, so a purchase that came late would still be
    // seen.
    Run(SETTLE_SECONDS);

    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_FALSE(target->isSelected);
    EXPECT_NE(RosterCard(target), nullptr);
}

// --- Sorting: each button flips its own flag, then sorts stably; only that column moves. ---

struct SortCase {
    const char* presses;  // L, N, C for the level, name and cost buttons
    // The names from top to bottom after the last press.
    std::vector<std::string> order;
    bool level, name, cost;  // the flags afterwards
};

class AuctionSortTest : public PlayerAuctionFixture,
                        public testing::WithParamInterface<SortCase> {};

// Each press works on the order left by the one before, as on the real screen, so a row with
// several presses tests how the sorts combine.
TEST_P(AuctionSortTest, OrdersTheAvailableColumn) {
    const SortCase c = GetParam();
    FillXI(3);
    // Cara and Bea share level and price, so their order shows the sort's stability.
    RosterPlayer("Cara Zed", 30);
    RosterPlayer("adam Young", 10);
    RosterPlayer("Bea Xu", 30);
    RosterPlayer("Dan West", 60);
    PrepareAuction();
    Open();
    // Before any press the cards stand in the order the players were added. Cara comes before Bea
    // here, and the rows with ties depend on that.
    ASSERT_EQ(AvailableColumn(), (Names{"Cara Zed", "adam Young", "Bea Xu", "Dan West"}));

    // Each letter of the string presses one button; any other letter would press none.
    for (const char* press = c.presses; *press; ++press) {
        if (*press == 'L')
            auction->SortCardsByLevel();
        if (*press == 'N')
            auction->SortCardsByName();
        if (*press == 'C')
            auction->SortCardsByCost();
    }

    // The controller's list and the children of the container are separate, and a sort has to put
    // both in the new order.
    EXPECT_EQ(AvailableCardsList(), c.order);
    EXPECT_EQ(AvailableColumn(), c.order);
    // All three flags begin as true, so a button pressed an odd number of times leaves its flag
    // false and the others untouched.
    EXPECT_EQ(auction->sortLevelNumericallyAscending, c.level);
    EXPECT_EQ(auction->sortNameAlphabeticallyAscending, c.name);
    EXPECT_EQ(auction->sortCostNumericallyAscending, c.cost);
}

// A flag flips before its sort, so the first press sorts downwards: L gives 60, 30, 30, 10. Cara
// stays ahead of Bea both ways, which is why LL is not simply L reversed. In NNC the names are
// left ascending, Bea before Cara, and the cost sort keeps that between equals. The small letter
// of adam still comes first in NN, so case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Presses, AuctionSortTest,
    testing::Values(
        SortCase{"L", {"Dan West", "Cara Zed", "Bea Xu", "adam Young"}, false, true, true},
        SortCase{"LL", {"adam Young", "Cara Zed", "Bea Xu", "Dan West"}, true, true, true},
        SortCase{"LLL", {"Dan West", "Cara Zed", "Bea Xu", "adam Young"}, false, true, true},
        SortCase{"N", {"Dan West", "Cara Zed", "Bea Xu", "adam Young"}, true, false, true},
        SortCase{"NN", {"adam Young", "Bea Xu", "Cara Zed", "Dan West"}, true, true, true},
        SortCase{"LN", {"Dan West", "Cara Zed", "Bea Xu", "adam Young"}, false, false, true},
        SortCase{"NNC", {"Dan West", "Bea Xu", "Cara Zed", "adam Young"}, true, true, false},
        SortCase{"NNCC", {"adam Young", "Bea Xu", "Cara Zed", "Dan West"}, true, true, true}),
    [](const auto& info) { return test_support::RowName("Presses", info.param.presses); });

TEST_F(PlayerAuctionFixture, SortingLeavesThePlayingXIAsItIs) {
    XIPlayer("Zed", 90);
    XIPlayer("Amy", 5);
    RosterPlayer("Mid", 40);
    RosterPlayer("Top", 80);
    PrepareAuction();
    Open();

    // Both are first presses and sort downwards. They agree on the available players: Top is after
    // Mid by name and costs more.
    auction->SortCardsByName();
    auction->SortCardsByCost();

    std::vector<std::string> xi;
    // Reads the XI's own container from top to bottom; the fixture's helper covers only the
    // available column.
    for (const auto& child : auction->playingXIContent->children()) {
        xi.push_back(child->GetComponent<PlayerPlayingXICard>()->playerReference->playerName);
    }
    EXPECT_EQ(xi, (Names{"Zed", "Amy"}));
    EXPECT_EQ(AvailableColumn(), (Names{"Top", "Mid"}));
}

TEST_F(PlayerAuctionFixture, AReleasedPlayerJoinsTheEndWhateverTheLastSort) {
    Player* released = XIPlayer("Aaron", 99);
    RosterPlayer("Cleo", 20);
    RosterPlayer("Bo", 50);
    // An empty purse is enough, since releasing a player brings money in.
    SetMoney(mpz_class(0));
    PrepareAuction();
    Open();
    // Downwards by level puts Bo, at 50, above Cleo, at 20.
    auction->SortCardsByLevel();
    ASSERT_EQ(AvailableColumn(), (Names{"Bo", "Cleo"}));

    ConfirmRemove(released);
    Run(FRAME);

    // Aaron's 99 would put him first if the last sort were applied again. He is added at the end
    // and stays there until a button is pressed.
    EXPECT_EQ(AvailableCardsList(), (Names{"Bo", "Cleo", "Aaron"}));
    EXPECT_EQ(AvailableColumn(), (Names{"Bo", "Cleo", "Aaron"}));
}

// --- The counter follows the team's XI and pulses; the next button shows only at 11. ---

struct NextCase {
    // The size of the XI when the screen opens, before the action.
    int xiSize;
    char action;  // B: buy one, R: remove one, 0: none
    // The text expected after the action, with no action simply the opening count.
    const char* counter;
    bool nextShown;
};

class AuctionNextButtonTest : public PlayerAuctionFixture,
                              public testing::WithParamInterface<NextCase> {};

TEST_P(AuctionNextButtonTest, ShowsOnlyWithEleven) {
    const NextCase c = GetParam();
    FillXI(c.xiSize);
    Player* buy = RosterPlayer("Buy Me", 10);
    SetMoney(mpz_class("1000000000"));
    PrepareAuction();
    Open();
    // The counter must be right on opening too, not only after a change.
    EXPECT_EQ(auction->PlayingXICounterText->text, std::to_string(c.xiSize));

    if (c.action == 'B')
        ConfirmBuy(buy);
    // The first player of the XI is as good as any, as only the count matters. With action 0
    // neither branch runs and the checks below see the screen as it opened.
    if (c.action == 'R')
        ConfirmRemove(team.playingXI.front());

    EXPECT_EQ(auction->PlayingXICounterText->text, c.counter);
    EXPECT_EQ(auction->nextButton->activeSelf(), c.nextShown);
}

// 10 and a purchase make 11 and show the button; 9 and a purchase make only 10. From 11 a removal
// has to hide a button that was already showing. The last two rows change nothing and test the
// state on opening.
INSTANTIATE_TEST_SUITE_P(Changes, AuctionNextButtonTest,
                         testing::Values(NextCase{10, 'B', "11", true},
                                         NextCase{9, 'B', "10", false},
                                         NextCase{11, 'R', "10", false},
                                         // A club that comes back with a full XI goes on.
                                         NextCase{11, 0, "11", true}, NextCase{10, 0, "10", false}),
                         [](const auto& info) {
                             return test_support::RowName("XI", info.param.xiSize,
                                                          info.param.action == 'B'   ? "Buy"
                                                          : info.param.action == 'R' ? "Remove"
                                                                                     : "Nothing");
                         });

TEST_F(PlayerAuctionFixture, TheCounterPulsesWhenItChanges) {
    FillXI(4);
    Player* buy = RosterPlayer("Pulse", 10);
    SetMoney(mpz_class("1000000000"));
    PrepareAuction();
    Open();
    engine::Transform* counter = auction->PlayingXICounterText->transform();
    // The counter must be at rest first, or finding it animated later would prove nothing about
    // the purchase.
    ASSERT_FALSE(UIAnimationManager::Instance()->IsAnimating(counter));

    ASSERT_NE(RosterCard(buy), nullptr);
    // ConfirmBuy is not used here because its fixed wait is not tied to the start of the pulse.
    RosterCard(buy)->BuyPlayer();
    popup->PositiveResponse();
    // The answer takes effect after the popup's delay, so a further 0.05 seconds lands inside the
    // pulse, while the counter is still enlarged.
    Run(PopupController::ANSWER_DELAY + 0.05);

    EXPECT_TRUE(UIAnimationManager::Instance()->IsAnimating(counter));
    EXPECT_GT(counter->localScale().x, 1.0f);
    // The pulse is already under way, so its full length from here is more than enough to end it,
    // and the scale must be back at 1.
    Run(PlayerAuctionController::COUNTER_PULSE_SECONDS);
    EXPECT_FLOAT_EQ(counter->localScale().x, 1.0f);
}

}  // namespace
}  // namespace auction_test
