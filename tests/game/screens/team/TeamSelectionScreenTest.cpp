// The team selection screen played through its widgets: a card per nation, the confirmation
// with the nation's flag, and confirming it hands the club the team, reports the choice, shows
// the top bar and opens the sponsors.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/test/UiDriver.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/screens/team/TeamSelectionCardController.h"
#include "game/services/AnalyticsHelper.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/FlagArt.h"
#include "game/ui/TopBarController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::Tutorials::TutorialManager;

constexpr const char* PANEL = "TeamSelection";
constexpr const char* SPONSOR_PANEL = "SponsorSelection";
// Time run after each click, so that the popup has opened or closed before a test looks at it.
constexpr double ANSWER_SECONDS = 0.3;
// The numbers 0 to 7 are cast straight to Nationality, so the enum's first eight values must stay
// the playable nations.
constexpr int NATIONS = 8;

// A first run: the menu opens on its own team selection, built from the teams manager's eight
// teams. The tutorial's overlay is the tutorial tests' business and stays down here; the level
// sequencer is the test's.
class TeamSelectionScreenTest : public shell_test::MenuFixture, public test_support::UserClub {
  protected:
    // Prepares everything the menu reads while it is being built: the first-run state, the
    // tutorial settings, the eight teams and the manager that serves them.
    void BeforeMenu() override {
        EnterAsFirstRun();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        flags->enableTutorial = true;
        // Made in reverse, from 7 down to 0, so the layout check can tell cards sorted by nation
        // from cards that merely follow the order of creation.
        for (int n = NATIONS - 1; n >= 0; --n) {
            auto& team = teams.emplace_back(std::make_unique<Team>());
            team->teamNationality = static_cast<Nationality>(n);
            // These teams are plain objects owned by the test, so their enable callback is called
            // by hand; TearDown makes the matching disable call.
            team->OnEnableCallback();
        }
        engine::GameObject* boot = engine::GameObject::Create("BootTeams");
        // Keeps the teams manager alive when the menu scene is loaded after it.
        engine::DontDestroyOnLoad(boot);
        boot->AddComponent<TeamsManager>();
        // One frame lets the new manager start up before the menu asks for its teams.
        Run(FRAME);
    }
    void SetUp() override {
        MenuFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before the menu's objects are used.
        if (HasFatalFailure())
            return;
        engine::GameObject* club = engine::GameObject::Create("Club");
        // The club starts without a nation, so assignedTeam is null until a choice is confirmed.
        OpenUserClub(club, Nationality::None);
        analytics = club->AddComponent<AnalyticsHelper>();
        tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        // Confirming a team moves the tutorial to index 1, so the sequencer needs levels to move
        // through.
        for (int level = 0; level < 3; ++level) {
            tutorial->tutorialLevels.push_back(engine::GameObject::Create(
                "Level" + std::to_string(level), tutorial->gameObject()));
        }
        panel = Find(PANEL);
        sponsorPanel = Find(SPONSOR_PANEL);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(sponsorPanel, nullptr);
        ASSERT_TRUE(panel->activeSelf()) << "a first run opens on the nation choice";
        ui.Step(2);
    }
    void TearDown() override {
        // Done while the engine and the menu still exist, and before the teams themselves are
        // destroyed along with the fixture.
        for (const auto& team : teams)
            team->OnDisableCallback();
        MenuFixture::TearDown();
        engine::Engine::Reset();
    }

    Team* TeamOf(Nationality nation) const {
        for (const auto& team : teams) {
            if (team->teamNationality == nation)
                return team.get();
        }
        return nullptr;
    }
    // Builds the widget path of a nation's card. The name goes in without spaces, so West Indies
    // is reached as "WestIndies".
    static std::string Card(const std::string& nation) {
        return std::string(PANEL) + "/" + TeamSelectionScreenNames::CARDS + "/" +
               TeamSelectionScreenNames::CARD_PREFIX + nation;
    }
    // Clicks a card and waits for the question. A failed assertion here leaves only this helper,
    // and the calling test runs on with the failure recorded.
    void Choose(const std::string& nation) {
        ASSERT_TRUE(ui.Click(Card(nation)));
        ui.RunSeconds(ANSWER_SECONDS);
        ASSERT_TRUE(popup->IsConfirmationShowing());
    }
    void Answer(const char* button) {
        ASSERT_TRUE(ui.Click(button));
        ui.RunSeconds(ANSWER_SECONDS);
    }

    engine::test::UiDriver ui;
    AnalyticsHelper* analytics = nullptr;
    TutorialManager* tutorial = nullptr;
    // Each team is allocated on its own, so the pointers held by the cards and the user stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<Team>> teams;
    engine::GameObject* panel = nullptr;
    engine::GameObject* sponsorPanel = nullptr;
};

TEST_F(TeamSelectionScreenTest, EveryNationHasACardWithItsFlagAndName) {
    // This local hides the fixture's member of the same name, which BeforeMenu uses to switch the
    // tutorial on.
    FlagArt* flags = panel->GetComponent<FlagArt>();
    ASSERT_NE(flags, nullptr);
    for (int n = 0; n < NATIONS; ++n) {
        const auto nation = static_cast<Nationality>(n);
        std::string name = NationalityHelper::NationalityToString(nation);
        std::string compact = name;
        std::erase(compact, ' ');
        ASSERT_TRUE(ui.IsVisible(Card(compact))) << name;
        EXPECT_EQ(ui.ReadText(Card(compact) + "/Name"), name);
        auto* card = ui.Get<TeamSelectionCardController>(Card(compact));
        // Compares the pointer and not the name: the card must refer to the very team object that
        // confirming it hands to the user.
        EXPECT_EQ(card->teamDataReference, TeamOf(nation));
        EXPECT_EQ(card->teamSymbol->sprite, flags->Flag(nation)) << name;
    }
    // Nation order, two to a row: India top left, Afghanistan bottom right.
    const engine::Rect india =
        ui.Find(Card("India"))->GetComponent<engine::RectTransform>()->WorldBounds();
    const engine::Rect afghanistan =
        ui.Find(Card("Afghanistan"))->GetComponent<engine::RectTransform>()->WorldBounds();
    EXPECT_LT(india.x, afghanistan.x);
    // Being higher on the screen means a smaller y here, as it grows downwards.
    EXPECT_LT(india.y, afghanistan.y);
}

TEST_F(TeamSelectionScreenTest, ProceedingAssignsTheTeamReportsItAndOpensTheSponsors) {
    ASSERT_FALSE(TopBarController::Instance()->topBarCanvas->activeSelf());
    Choose("WestIndies");
    EXPECT_EQ(ui.ReadText("ConfirmationHeader"), "CONGRATULATIONS");
    EXPECT_EQ(ui.ReadText("ConfirmationMessage"), "You have selected your team West Indies");
    EXPECT_EQ(ui.ReadText("PositiveButton"), "PROCEED!");
    EXPECT_EQ(ui.ReadText("NegativeButton"), "RE-SELECT");
    EXPECT_TRUE(ui.IsVisible("ConfirmationPicture"));
    // The question shows the square version of the flag, a different sprite from the one the card
    // itself carries.
    EXPECT_EQ(popup->ImageToShow->sprite,
              panel->GetComponent<FlagArt>()->SquareFlag(Nationality::WestIndies));
    Answer("PositiveButton");
    EXPECT_EQ(user.assignedTeam, TeamOf(Nationality::WestIndies));
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_TRUE(TopBarController::Instance()->topBarCanvas->activeSelf());
    EXPECT_TRUE(sponsorPanel->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(tutorial->tutorialLevelIndex, 1);
    const auto events = analytics->customEvents().File().ReadAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "CountrySelected");
    // The report uses the display name with its space, not the compact form found in the widget
    // path.
    EXPECT_EQ(events[0]["parameters"]["CountrySelected"], "West Indies");
}

TEST_F(TeamSelectionScreenTest, ReselectingClosesTheQuestionAndAssignsNothing) {
    Choose("India");
    Answer("NegativeButton");
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_EQ(user.assignedTeam, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(sponsorPanel->activeSelf());
    // A second choice after declining shows that the first question left nothing behind: the
    // answer now assigns England and not India.
    Choose("England");
    Answer("PositiveButton");
    EXPECT_EQ(user.assignedTeam, TeamOf(Nationality::England));
}

TEST_F(TeamSelectionScreenTest, OnlyTheCardThatAskedActsOnTheAnswer) {
    // A broadcast answer naming a card is not an answer to a question the card asked.
    popup->dialogPositiveResponse.Invoke(ui.Get<TeamSelectionCardController>(Card("Pakistan")));
    EXPECT_EQ(user.assignedTeam, nullptr);
    Choose("India");
    // A card whose screen was hidden meanwhile no longer hears the answer.
    panel->SetActive(false);
    // The question itself is still on screen, because hiding the panel does not hide the popup, so
    // the button can be clicked with no card listening.
    Answer("PositiveButton");
    EXPECT_EQ(user.assignedTeam, nullptr);
    // Closes the question directly, so that the next choice starts without one open.
    popup->ToggleOffConfirmationCanvas();
    panel->SetActive(true);
    ui.RunSeconds(ANSWER_SECONDS);
    Choose("Pakistan");
    Answer("PositiveButton");
    EXPECT_EQ(user.assignedTeam, TeamOf(Nationality::Pakistan));
    // Three positive answers were given in this test, yet the index is the same as after a single
    // accepted choice, so the two ignored ones did not move the tutorial either.
    EXPECT_EQ(tutorial->tutorialLevelIndex, 1);
}

TEST_F(TeamSelectionScreenTest, WithoutAPopupServiceACardDoesNothing) {
    engine::Destroy(popup->gameObject());
    // The destruction takes effect with this step; the assertion that follows makes sure the
    // service is really gone before the card is pressed.
    ui.Step();
    ASSERT_EQ(PopupController::Instance(), nullptr);
    // Calls the handler directly, so the test reaches the card's own code without depending on a
    // click being delivered.
    ui.Get<TeamSelectionCardController>(Card("India"))->OnButtonClick();
    // Runs on for a while, so that an effect arriving a few frames late would still be caught by
    // the checks.
    ui.Step(30);
    EXPECT_EQ(user.assignedTeam, nullptr);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
