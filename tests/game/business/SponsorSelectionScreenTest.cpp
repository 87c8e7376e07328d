// The sponsor selection screen played through its widgets: paging with wrapping arrows, the
// accept button only for a club with the fans, the confirmation, the payment and the hand-over
// to the auction.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/test/UiDriver.h"
#include "game/business/SponsorSelectionController.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/Team.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/UIParticleBurst.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::Tutorials::TutorialManager;
using Names = SponsorScreenNames;

// Root of the widget paths that the helpers build, such as the panel, then the card, then the
// sponsor's name.
constexpr const char* PANEL = "SponsorSelection";
constexpr const char* AUCTION = "AuctionScreen";
// The popup raises an answer this long after its button is pressed.
constexpr double ANSWER_SECONDS = 0.3;

// Money and fans are in thousands, because AddSponsor stores both with magnitude 1. Beta's 2 and
// 20 therefore mean a payment of 2000 and a demand for 20000 fans.
struct Deal {
    const char* name;
    unsigned money;
    unsigned fans;
};

// Three sponsors of 1, 2 and 3 thousand, asking 10, 20 and 30 thousand fans.
const std::vector<Deal> DEALS = {{"Alpha", 1, 10}, {"Beta", 2, 20}, {"Gamma", 3, 30}};

// Puts a user club and three known sponsors into the menu and drives the sponsor screen by clicks.
// A typical test calls Open with a number of fans, pages with Press, raises the question with
// Accept and settles it with Answer, then reads the club's money, its sponsor and the visible
// panels.
class SponsorScreenTest : public shell_test::MenuFixture, public test_support::UserClub {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A fatal assertion leaves only the function it stands in, so without this check the setup
        // would go on with a half-built menu.
        if (HasFatalFailure())
            return;
        // The static list must be emptied before AddSponsor runs, or sponsors from elsewhere would
        // join the three expected here.
        SponsorManager::AddToRegistry.Clear();
        engine::GameObject* club = engine::GameObject::Create("Club");
        OpenUserClub(club, Nationality::England);
        flags->enableTutorial = true;
        for (const Deal& deal : DEALS)
            AddSponsor(deal);
        // The manager is added after the sponsors have had their AwakeCallback, and a frame runs
        // before the registry action, much as the boot prepares the sponsors before it starts the
        // manager.
        sponsorManager = club->AddComponent<SponsorManager>();
        Run(FRAME);
        sponsorManager->ExecuteActionOnEntireRegistry();
        FindScreens();
    }
    // The sponsors are members of the fixture and are destroyed after TearDown, so the static list
    // is emptied while its entries still exist.
    void TearDown() override {
        CloseUserClub();
        MenuFixture::TearDown();
        engine::Engine::Reset();
        SponsorManager::AddToRegistry.Clear();
    }

    void AddSponsor(const Deal& deal) {
        // The new sponsor is already in the vector when its emblem is chosen from size() - 1, so
        // Alpha gets 0, Beta 1 and Gamma 2. Each lives behind its own unique_ptr, so pointers to
        // it survive when the vector grows.
        auto& sponsor = sponsors.emplace_back(std::make_unique<Sponsor>());
        sponsor->sponsorName = deal.name;
        sponsor->sponsorMoney.shortNumber = deal.money;
        sponsor->sponsorMoney.magnitude = 1;
        sponsor->sponsorFollowerUnlock.shortNumber = deal.fans;
        sponsor->sponsorFollowerUnlock.magnitude = 1;
        // Alpha, Beta and Gamma wear the first three emblems.
        sponsor->sponsorSprite.emblem = static_cast<LogoEmblem>(sponsors.size() - 1);
        // Comes last, once the payment, the fans and the emblem are set.
        sponsor->AwakeCallback();
    }

    // The menu's sponsor screen and auction, put away with every other screen until opened.
    void FindScreens() {
        engine::GameObject* screens = Find(MenuSceneNames::SCREENS);
        for (const auto& child : screens->children())
            child->SetActive(false);
        // The lookups follow the loop that switches the screens off, so they rely on Find reaching
        // inactive objects.
        auctionPanel = Find(AUCTION);
        panel = Find(PANEL);
        ASSERT_NE(auctionPanel, nullptr);
        ASSERT_NE(panel, nullptr);
        screen = panel->GetComponent<SponsorSelectionController>();
    }

    // The fans are set before the screen is shown, because what it offers depends on them. The two
    // steps let the opened screen settle before a test reads it.
    void Open(unsigned fans) {
        SetFans(fans);
        ASSERT_EQ(SponsorSelectionController::Find(), screen);
        screen->ToggleSponsorSelectCanvas(true);
        ui.Step(2);
    }
    void SetFans(unsigned fans) {
        // AddToEconomy adds to the balance, so it is cleared first. Without that, going from 10000
        // to 9999 would give 19999.
        user.fanFollowers.SetToZero();
        user.fanFollowers.AddToEconomy(fans);
    }
    std::string Shown() const {
        return ui.ReadText(std::string(PANEL) + "/" + Names::CARD + "/" + Names::NAME);
    }
    bool AcceptShown() const {
        return ui.IsVisible(std::string(PANEL) + "/" + Names::ACCEPT_REJECT + "/" + Names::ACCEPT);
    }
    // Returns whether the click succeeded, so that the caller can assert it and name the arrow.
    bool Press(const char* arrow) {
        return ui.Click(std::string(PANEL) + "/" + Names::CARD + "/" + arrow);
    }
    // Raises the question without answering it. The wait is needed before the popup can be
    // expected to show.
    void Accept() {
        ASSERT_TRUE(
            ui.Click(std::string(PANEL) + "/" + Names::ACCEPT_REJECT + "/" + Names::ACCEPT));
        ui.RunSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(popup->IsConfirmationShowing());
    }
    void Answer(const char* button) {
        ASSERT_TRUE(ui.Click(button));
        // The popup answers with a delay, so the effects of the answer can be checked only after
        // this wait.
        ui.RunSeconds(ANSWER_SECONDS);
    }

    engine::test::UiDriver ui;
    SponsorManager* sponsorManager = nullptr;
    // Owns the sponsors; the club's sponsor and the screen's list refer to them by plain pointer.
    std::vector<std::unique_ptr<Sponsor>> sponsors;
    engine::GameObject* panel = nullptr;
    engine::GameObject* auctionPanel = nullptr;
    SponsorSelectionController* screen = nullptr;
};

TEST_F(SponsorScreenTest, TheBuilderSetsEveryReferenceTheScreenNeeds) {
    EXPECT_TRUE(screen->ComponentAssignedCheck());
    EXPECT_TRUE(screen->sponsorImageField);
    EXPECT_TRUE(screen->acceptButton);
    EXPECT_TRUE(screen->buyFansButton);
    EXPECT_TRUE(screen->lockedNotice);
    EXPECT_TRUE(screen->logoArt);
    // Without an argument the call is expected to hide the canvas, and with true to show it.
    screen->ToggleAcceptRejectCanvas();
    EXPECT_FALSE(screen->acceptRejectCanvas->activeSelf());
    screen->ToggleAcceptRejectCanvas(true);
    EXPECT_TRUE(screen->acceptRejectCanvas->activeSelf());
}

// Alpha was stored as 1 and 10 with magnitude 1, which the screen must print as 1k and 10k. The
// list is checked on the controller and the figures on the widgets, so an error in either is seen.
TEST_F(SponsorScreenTest, ListsTheRegistryFromTheSmallestPaymentAndShowsItsFigures) {
    Open(10000);
    ASSERT_EQ(screen->sponsorsList.size(), 3u);
    EXPECT_EQ(screen->sponsorsList[0]->sponsorName, "Alpha");
    EXPECT_EQ(Shown(), "Alpha");
    EXPECT_EQ(ui.ReadText(Names::COST), "1k");
    EXPECT_EQ(ui.ReadText(Names::FANS), "10k");
    EXPECT_EQ(screen->sponsorImageField->sprite.name, "Logo Bolt") << "Alpha's own logo";
}

struct ArrowCase {
    const char* label;
    std::vector<const char*> presses;
    const char* shown;
};

class SponsorArrowTest : public SponsorScreenTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(SponsorArrowTest, ArrowsCycleThroughTheSponsorsBothWays) {
    // Only Alpha can be signed with 10000 fans, which shows that paging also reaches sponsors the
    // club does not qualify for.
    Open(10000);
    for (const char* arrow : GetParam().presses)
        ASSERT_TRUE(Press(arrow)) << arrow;
    EXPECT_EQ(Shown(), GetParam().shown);
}

// Positions count from 0 for Alpha. Left twice and then right goes 0, 2, 1, 2 and ends on Gamma;
// three presses to the right go 1, 2, 0 and return to Alpha.
INSTANTIATE_TEST_SUITE_P(
    Presses, SponsorArrowTest,
    testing::Values(ArrowCase{"LeftOnTheFirstShowsTheLast", {Names::LEFT_ARROW}, "Gamma"},
                    ArrowCase{"RightOnce", {Names::RIGHT_ARROW}, "Beta"},
                    ArrowCase{"RightOnTheLastShowsTheFirst",
                              {Names::RIGHT_ARROW, Names::RIGHT_ARROW, Names::RIGHT_ARROW},
                              "Alpha"},
                    ArrowCase{"LeftTwiceThenRight",
                              {Names::LEFT_ARROW, Names::LEFT_ARROW, Names::RIGHT_ARROW},
                              "Gamma"}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.label; });

struct ClampCase {
    int count;
    int index;
    int clamped;
};

class SponsorClampTest : public SponsorScreenTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(SponsorClampTest, IndexWrapsIntoTheList) {
    // Only the length of the list matters to the wrapping, so it is filled with the same sponsor
    // repeated.
    screen->sponsorsList.assign(static_cast<size_t>(GetParam().count), sponsors[0].get());
    screen->index = GetParam().index;
    EXPECT_EQ(screen->ClampIndex(), GetParam().clamped);
    // ClampIndex must store the wrapped value as well as return it.
    EXPECT_EQ(screen->index, GetParam().clamped);
}

// Below zero the index lands on the last entry and past the end on the first: with three sponsors
// -1 gives 2 and 3 gives 0. The empty list must give 0, a case where a plain remainder by the size
// would divide by zero.
INSTANTIATE_TEST_SUITE_P(Indices, SponsorClampTest,
                         testing::Values(ClampCase{3, -1, 2}, ClampCase{3, -7, 2},
                                         ClampCase{3, 3, 0}, ClampCase{3, 9, 0}, ClampCase{3, 0, 0},
                                         ClampCase{3, 2, 2}, ClampCase{1, -1, 0},
                                         ClampCase{0, 4, 0}),
                         [](const testing::TestParamInfo<ClampCase>& info) {
                             const ClampCase& c = info.param;
                             // Test names may not contain a minus sign, so it is spelled out:
                             // three sponsors at -7 become Of3AtMinus7.
                             return "Of" + std::to_string(c.count) + "At" +
                                    (c.index < 0 ? "Minus" + std::to_string(-c.index)
                                                 : std::to_string(c.index));
                         });

struct FansCase {
    const char* label;
    unsigned fans;
    bool offered;
};

class SponsorFansTest : public SponsorScreenTest, public testing::WithParamInterface<FansCase> {};

TEST_P(SponsorFansTest, AcceptIsOfferedOnlyWithTheSponsorsFans) {
    Open(GetParam().fans);
    // Moves to Beta, whose demand of 20000 is the limit the cases are built around.
    ASSERT_TRUE(Press(Names::RIGHT_ARROW));
    ASSERT_EQ(Shown(), "Beta");
    EXPECT_EQ(AcceptShown(), GetParam().offered);
    // The locked notice and the accept button must never show together or both be missing, while
    // the button for buying fans stays hidden in every case.
    EXPECT_EQ(ui.IsVisible(Names::LOCKED), !GetParam().offered);
    EXPECT_FALSE(ui.IsVisible(Names::BUY_FANS));
}

// 19999 and 20000 sit on either side of the limit, so a comparison that wrongly demanded more than
// the limit would fail on the second.
INSTANTIATE_TEST_SUITE_P(Fans, SponsorFansTest,
                         testing::Values(FansCase{"OneShort", 19999, false},
                                         FansCase{"Exactly", 20000, true},
                                         FansCase{"More", 90000, true}),
                         [](const testing::TestParamInfo<FansCase>& info) {
                             return info.param.label;
                         });

TEST_F(SponsorScreenTest, AcceptingWithExactlyTheFansPaysRecordsAndOpensTheAuction) {
    // Set to 1 so that the change to 0 can be seen after the deal.
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ReselectSponsor, 1);
    // Inactive bursts are counted too, and only the increase is tested, so bursts that already
    // existed do not matter.
    const size_t burstsBefore = engine::Engine::FindObjectsOfType<UIParticleBurst>(true).size();
    Open(20000);
    ASSERT_TRUE(Press(Names::RIGHT_ARROW));
    Accept();
    EXPECT_EQ(ui.ReadText("ConfirmationHeader"), "CONFIRM?");
    EXPECT_EQ(ui.ReadText("ConfirmationMessage"), "Accept this Sponsor?");
    EXPECT_EQ(ui.ReadText("PositiveButton"), "ACCEPT");
    EXPECT_EQ(ui.ReadText("NegativeButton"), "REFUSE");
    EXPECT_FALSE(ui.IsVisible("ConfirmationPicture"));
    Answer("PositiveButton");
    // The club starts with nothing, so this is Beta's payment of 2 thousand made once.
    EXPECT_EQ(user.money.InternalNumber(), 2000);
    // The deal is recorded on both sides: the club points to the sponsor and the sponsor to the
    // club.
    EXPECT_EQ(user.sponsor, sponsors[1].get());
    EXPECT_EQ(sponsors[1]->overseerToBeSponsored, &user);
    // The fallback is 1, so the check passes only if 0 was really stored; a missing key would fail
    // it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor, 1), 0);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(auctionPanel->activeSelf());
    EXPECT_GT(engine::Engine::FindObjectsOfType<UIParticleBurst>(true).size(), burstsBefore)
        << "the signing money flies off the accept button";
}

TEST_F(SponsorScreenTest, RefusingClosesTheQuestionAndChangesNothing) {
    // With 30000 fans the club qualifies for all three sponsors, so the refusal is the only reason
    // for no deal.
    Open(30000);
    Accept();
    Answer("NegativeButton");
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_EQ(user.sponsor, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(auctionPanel->activeSelf());
    EXPECT_EQ(Shown(), "Alpha");
}

TEST_F(SponsorScreenTest, ADealTheClubNoLongerQualifiesForKeepsTheScreen) {
    Open(10000);
    Accept();
    // The fans drop by one below Alpha's 10000 while the question is open. The demand must
    // therefore be checked again when the answer arrives, and not only when the button is shown.
    SetFans(9999);
    Answer("PositiveButton");
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_EQ(user.sponsor, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(AcceptShown());
}

TEST_F(SponsorScreenTest, AnswersForAnotherCallerOrAHiddenScreenAreIgnored) {
    Open(30000);
    // A broadcast answer, for any caller, is not an answer to the screen's own question.
    popup->dialogPositiveResponse.Invoke(sponsors[0].get());
    // Even an answer that carries this screen as the caller must do nothing, since the screen has
    // not asked anything yet.
    popup->dialogPositiveResponse.Invoke(screen);
    EXPECT_EQ(user.money.InternalNumber(), 0);
    Accept();
    // Here the question is real, but the screen is put away before the answer comes, so the answer
    // must pay nothing.
    screen->ToggleSponsorSelectCanvas(false);
    Answer("PositiveButton");
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_EQ(user.sponsor, nullptr);
}

struct TutorialCase {
    const char* label;
    int levelIndex;
    bool completed;
    int after;
};

class SponsorTutorialTest : public SponsorScreenTest,
                            public testing::WithParamInterface<TutorialCase> {};

TEST_P(SponsorTutorialTest, AcceptingMovesTheTutorialOnOnlyFromItsSponsorLevel) {
    auto* tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    // Four levels exist, so a step on from any index used in the cases still points at a level.
    for (int level = 0; level < 4; ++level) {
        tutorial->tutorialLevels.push_back(
            engine::GameObject::Create("Level" + std::to_string(level), tutorial->gameObject()));
    }
    tutorial->tutorialLevelIndex = GetParam().levelIndex;
    tutorial->isTutorialCompleted = GetParam().completed;
    Open(10000);
    Accept();
    Answer("PositiveButton");
    EXPECT_EQ(tutorial->tutorialLevelIndex, GetParam().after);
}

// Level 1 is the one that waits for a sponsor, so only an unfinished tutorial at 1 moves on to 2.
// The same index with the tutorial completed stays at 1, and the levels on either side do not
// move.
INSTANTIATE_TEST_SUITE_P(Levels, SponsorTutorialTest,
                         testing::Values(TutorialCase{"AtTheSponsorLevel", 1, false, 2},
                                         TutorialCase{"Completed", 1, true, 1},
                                         TutorialCase{"BeforeIt", 0, false, 0},
                                         TutorialCase{"AfterIt", 2, false, 2}),
                         [](const testing::TestParamInfo<TutorialCase>& info) {
                             return info.param.label;
                         });

}  // namespace
