// The first run's reveal of the default XI: one card a frame, the fans counted back up on the
// top bar, the counter on the team's whole XI, and the tutorial only after the last card.
#include "tests/game/screens/team/PlayerAuctionFixture.h"

#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/TopBarController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auction_test {
namespace {

using BrevaneUtils::Boilerplates::Followers;

// The top bar's fans text serves as the clock of these tests: a card's arrival is seen by that
// text changing, and what the screen shows is sampled at that moment. Tests for a first run call
// StartTutorial after PrepareAuction, since the prepared menu counts as having its tutorial
// completed and the reveal depends on it being unfinished.
class PlayerAuctionRevealTest : public PlayerAuctionFixture {
  protected:
    // The shipped menu tutorial's step of the auction, which follows the sponsor's.
    static constexpr int AUCTION_STEP = 2;

    // The menu's tutorial on a first run, as the signed sponsor hands over to the auction: on
    // the auction's step, its first line waiting behind the overlay, which stays down.
    void StartTutorial() {
        tutorial = TutorialMaster::Instance();
        ASSERT_NE(tutorial, nullptr);
        tutorial->TutorialCompleted = 0;
        // One step short of the auction, so that the increment lands on it: 1 becomes 2.
        tutorial->TutorialNum = AUCTION_STEP - 1;
        tutorial->IncrementTutorialNumWithoutActivatingTutorial();
        // The overlay has to start down, or its showing later would prove nothing about the last
        // card.
        ASSERT_FALSE(tutorial->IsTutorialShowing());
    }
    // AddToEconomy adds to what is there, so the amount is cleared first and the total is exactly
    // the value given.
    void SetFans(const mpz_class& value) {
        user.fanFollowers.SetToZero();
        user.fanFollowers.AddToEconomy(value);
    }
    // Expected texts go through Followers with the reveal's own font reduction, so they can be
    // compared with the top bar character for character.
    static std::string LongForm(const mpz_class& value) {
        Followers amount;
        amount.AddToEconomy(value);
        return amount.GetFormattedStringLongForm(
            PlayerAuctionController::REVEAL_FANS_FONT_REDUCTION);
    }
    std::string FansText() const { return TopBarController::Instance()->fansTextField->text; }

    // What the screen shows each time the fans text changes during the reveal.
    struct Shown {
        // The four values are read after the same frame, so they can be checked against one
        // another.
        std::string fans;
        size_t cards;
        std::string counter;
        bool tutorial;
    };
    std::vector<Shown> RecordReveal() {
        std::vector<Shown> shown;
        auction->TogglePlayerAuctionCanvas(true);
        // Read after the panel is opened, so what the opening itself writes to the top bar is the
        // baseline and not a recorded step.
        std::string last = FansText();
        // A fixed number of frames ends the recording even when the reveal stalls; the size of the
        // result then shows what was missed.
        for (int frame = 0; frame < 120; ++frame) {
            engine::Engine::Frame(FRAME);
            // Frames that leave the text alone are skipped, so a record stands for a change of the
            // count and not for a frame.
            if (FansText() == last)
                continue;
            last = FansText();
            shown.push_back({last, auction->playingXIContent->childCount(),
                             auction->PlayingXICounterText->text, tutorial->IsTutorialShowing()});
        }
        return shown;
    }

    TutorialMaster* tutorial = nullptr;
};

TEST_F(PlayerAuctionRevealTest, CountsTheFansBackUpCardByCard) {
    Player* first = XIPlayer("First", 6);
    Player* second = XIPlayer("Second", 12);
    Player* third = XIPlayer("Third", 18);
    RosterPlayer("Waiting", 40);
    const mpz_class start = 1000000;
    SetFans(start);
    PrepareAuction();
    StartTutorial();

    std::vector<Shown> shown = RecordReveal();

    const mpz_class total = first->playerFanFollowers.InternalNumber() +
                            second->playerFanFollowers.InternalNumber() +
                            third->playerFanFollowers.InternalNumber();
    // The count starts from the user's fans less the whole XI's and gains one player's fans per
    // card. With fans of 100, 200 and 300 it would read 999500, 999700 and 1000000.
    const mpz_class afterFirst = start - total + first->playerFanFollowers.InternalNumber();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].fans, LongForm(afterFirst));
    EXPECT_EQ(shown[1].fans, LongForm(afterFirst + second->playerFanFollowers.InternalNumber()));
    EXPECT_EQ(shown[2].fans, LongForm(start));
    for (size_t i = 0; i < shown.size(); ++i) {
        // The cards grow 1, 2, 3 while the counter reads 3 from the first one, because it follows
        // the team and not the cards shown so far.
        EXPECT_EQ(shown[i].cards, i + 1);
        EXPECT_EQ(shown[i].counter, "3");
        EXPECT_EQ(shown[i].tutorial, i + 1 == shown.size()) << "the tutorial follows the last card";
    }
    EXPECT_TRUE(tutorial->IsTutorialShowing());
    // The count is a matter of display: once it ends, the user's own fans are what they were
    // before.
    EXPECT_EQ(user.fanFollowers.InternalNumber(), start);
    EXPECT_EQ(auction->availableRosterContent->childCount(), 1u);
}

// Taking the XI's fans from 51000 would go below zero, so the steps on the way are left open here
// and the test holds just the end: the full text, the unchanged amount and both cards.
TEST_F(PlayerAuctionRevealTest, EndsWhereItBeganWhenTheXIBringsMoreFansThanTheUserHas) {
    XIPlayer("Star", 60);
    XIPlayer("Rookie", 6);
    const mpz_class start = 51000;
    SetFans(start);
    PrepareAuction();
    StartTutorial();

    std::vector<Shown> shown = RecordReveal();

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().fans, LongForm(start));
    EXPECT_EQ(user.fanFollowers.InternalNumber(), start);
    EXPECT_EQ(auction->playingXIContent->childCount(), 2u);
}

TEST_F(PlayerAuctionRevealTest, HidingThePanelMidCountFinishesIt) {
    XIPlayer("One", 6);
    XIPlayer("Two", 12);
    XIPlayer("Three", 18);
    const mpz_class start = 1000000;
    SetFans(start);
    PrepareAuction();
    StartTutorial();
    auction->TogglePlayerAuctionCanvas(true);
    // Stops at the first card, which leaves the reveal unfinished when the panel is hidden.
    while (auction->playingXIContent->childCount() == 0)
        engine::Engine::Frame(FRAME);

    // No frame is run between this call and the checks, so hiding has to place the remaining
    // cards, restore the fans and raise the tutorial before it returns.
    auction->TogglePlayerAuctionCanvas(false);

    EXPECT_EQ(user.fanFollowers.InternalNumber(), start);
    EXPECT_EQ(auction->playingXIContent->childCount(), 3u);
    EXPECT_EQ(auction->teamPlayingXI.size(), 3u);
    EXPECT_TRUE(tutorial->IsTutorialShowing());
}

TEST_F(PlayerAuctionRevealTest, ACompletedTutorialShowsTheXIAtOnce) {
    XIPlayer("One", 6);
    XIPlayer("Two", 12);
    const mpz_class start = 1000000;
    SetFans(start);
    PrepareAuction();
    tutorial = TutorialMaster::Instance();
    // This is what selects the other path: with the tutorial completed the cards come together
    // after POPULATE_DELAY, and the top bar is not counted down and up.
    ASSERT_EQ(tutorial->TutorialCompleted, 1) << "the returning club finished its tutorial";
    const std::string before = FansText();

    auction->TogglePlayerAuctionCanvas(true);
    Run(PlayerAuctionController::POPULATE_DELAY + 0.1);

    EXPECT_EQ(auction->playingXIContent->childCount(), 2u);
    EXPECT_EQ(FansText(), before);
    EXPECT_EQ(user.fanFollowers.InternalNumber(), start);
    EXPECT_FALSE(tutorial->IsTutorialShowing());
}

}  // namespace
}  // namespace auction_test
