// The screens on the way to a scorecard laid out for a 320 x 240 window, a 3000 x 2000 one and
// the portrait phone: the season screen with its fixtures and a played fixture's panel, and the
// match-over screens from the result to the team report. In the small window each is arranged
// for it, with every button on the way still there to press.
#include "tests/e2e/WindowLayoutCheck.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MatchOverChrome.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/screens/season/SeasonScreenChrome.h"
#include "game/screens/team/TeamReportController.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventManager.h"
#include "game/season/MatchOverSummaryElement.h"
#include "game/season/MatchProgression.h"
#include "game/season/MatchProgressionElement.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/Theme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell_test {
namespace {

using Season = SeasonScreenNames;
using Over = MatchOverScreenNames;

// The longest names the cards show.
constexpr const char* NATIONS[] = {"South Africa", "New Zealand", "West Indies", "Afghanistan",
                                   "Australia",    "Pakistan",    "England"};

// Runs each of its tests once for every window size in WINDOWS. The window, its scale, the driver
// and the fault check come from the base class, and SetUp here adds a season screen filled with
// made-up fixtures.
class SeasonScreenLayoutTest : public WindowLayoutCheck {
  protected:
    // The season screen in a menu canvas of its own, three fixtures played.
    void SetUp() override {
        // Must come first: the objects created below need the window and session that the base
        // class prepares.
        WindowLayoutCheck::SetUp();
        auto* relay = engine::GameObject::Create("Relay")->AddComponent<MatchProgressionRelay>();
        relay->SeasonNo = 2;
        relay->MatchNo = 4;
        // Fixtures 1 to 3 get scores of 150, 152 and 154 and the rest get 0, which fits MatchNo 4
        // as the next one to play. Only the second is marked as lost, so both results appear among
        // the played ones.
        for (int n = 1; n <= 7; ++n) {
            relay->MatchNationPool.push_back(static_cast<Nationality>(n));
            relay->MatchList.push_back({.MatchNo = n,
                                        .MatchTarget = 150 + n,
                                        .PlayerMatchScore = n < 4 ? 148 + 2 * n : 0,
                                        .WinStatus = n != 2});
        }
        engine::GameObject* canvas = engine::UiFactory::CreateCanvas("MenuCanvas", 0)->gameObject();
        // Leaves the heights of the top bar and the navigation bar free, so the screen gets the
        // same room as it has in the menu.
        engine::GameObject* area = engine::UiFactory::CreateUiObject(
            canvas, "Screens",
            engine::RectDef::Stretch({0, 0, Theme::TOP_BAR_HEIGHT, Theme::NAV_BAR_HEIGHT}));
        panel =
            engine::UiFactory::CreateUiObject(area, "MatchProgression", engine::RectDef::Stretch());
        BuildSeasonScreen(*panel);
        // Switching the panel off and on again enables it with all its parts in place, before the
        // rows are counted.
        panel->SetActive(false);
        panel->SetActive(true);
        screen = panel->GetComponent<MatchProgression>();
        chrome = panel->GetComponent<SeasonScreenChrome>();
        ASSERT_EQ(screen->ContentRef->childCount(), 7u);
        // The names go in after the rows exist, so the longest ones are laid out whatever nation a
        // row was given. The count asserted above keeps GetChild within the list, and NATIONS has
        // one name for each row.
        for (size_t i = 0; i < 7; ++i)
            screen->ContentRef->GetChild(i)
                ->GetComponent<MatchProgressionElement>()
                ->NationNameText->text = NATIONS[i];
        Run(1);
    }

    // The path starts at the panel. An object that isn't there counts as not reachable, so a
    // renamed button fails the expectation instead of crashing the test.
    bool Reachable(const char* path) {
        engine::GameObject* object = panel->Find(path);
        return object && driver->IsReachable(*object);
    }

    engine::GameObject* panel = nullptr;
    MatchProgression* screen = nullptr;
    SeasonScreenChrome* chrome = nullptr;
};

TEST_P(SeasonScreenLayoutTest, TheFixturesAreReadableInsideTheWindow) {
    // Checked in both directions: the small window must get the compact arrangement, and the
    // larger ones must not.
    EXPECT_EQ(chrome->Compact(), Small());
    EXPECT_EQ(Faults(panel, Small()), "");
    EXPECT_TRUE(Reachable(Season::PLAY));
    EXPECT_TRUE(Reachable(Season::RECORDS));
    // In the small window the screen covers the menu's bars, and offers the way home itself.
    EXPECT_EQ(driver->IsVisible(*panel->Find(Season::HOME)), Small());
}

// The fixture before the next one is in sight, and its panel opens its scorecard.
TEST_P(SeasonScreenLayoutTest, APlayedFixturesPanelIsReadableInsideTheWindow) {
    // Rows count from 0, so child 2 is fixture 3, the last one played. It has to be reachable as
    // the screen opens, without scrolling.
    engine::GameObject* played = screen->ContentRef->GetChild(2);
    ASSERT_TRUE(driver->IsReachable(*played));
    // The handler is called directly; that a player could press the row was asserted just before.
    played->GetComponent<engine::Button>()->onClick.Invoke();
    Run(1);
    ASSERT_TRUE(screen->MatchInfoPanel->activeInHierarchy());
    EXPECT_EQ(Faults(screen->MatchInfoPanel.Get(), true), "");
    EXPECT_TRUE(driver->IsReachable(*screen->MatchInfoPanel_ScorecardButton));
    EXPECT_TRUE(
        Reachable((std::string(Season::INFO_PANEL) + "/InfoCard/" + Season::INFO_CLOSE).c_str()));
}

// Back at a portrait's scale the screen is exactly as built.
TEST_P(SeasonScreenLayoutTest, AWindowGrownBackRestoresTheScreenAsBuilt) {
    // Measured in the test's own window, then compared with the labels after a trip through
    // another window and back. In the 320 x 240 case the screen has to find its compact
    // arrangement again.
    const std::vector<Drawn> before = Labels(panel);
    // The second number is the space left of the portrait: one of UI_WIDTH in the middle of a
    // window twice as wide leaves half of UI_WIDTH on each side.
    engine::UiSystem::Instance().SetWindow(engine::UI_WIDTH * 2, engine::UI_WIDTH / 2);
    engine::UiSystem::Instance().SetPixelsPerUnit(0.25f);
    // The screen needs to run between the two changes, or it would only ever see the final window
    // and have nothing to restore.
    Run(0.1);
    engine::UiSystem::Instance().SetWindow(window.w, engine::Letterbox(GetParam()).PortraitLeft());
    engine::UiSystem::Instance().SetPixelsPerUnit(scale);
    Run(0.1);
    const std::vector<Drawn> after = Labels(panel);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // Compared exactly, so a label that shifts or shrinks a little with each change of window
        // is caught on the first round.
        EXPECT_EQ(before[i].bounds, after[i].bounds) << before[i].name;
        EXPECT_EQ(before[i].pixels, after[i].pixels) << before[i].name;
    }
}

class MatchOverLayoutTest : public WindowLayoutCheck {
  protected:
    // The match-over screens with a won chase's summary, three products sold and the squad.
    void SetUp() override {
        WindowLayoutCheck::SetUp();
        // The screens must be built before the chrome can be found and before the fields below can
        // be filled.
        manager = MatchOverScreenBuilder::Build();
        chrome = engine::FindObjectOfType<MatchOverChrome>();
        manager->YouWinText->text = "YOU WIN!";
        manager->YourScoreText->text = "You scored 152/4 in 19.2 overs\nTarget 150";
        for (const char* event : {"Total 4s", "Three 4s in a Row", "Six 6s in a Row",
                                  "Total Hat-tricks", "Total Maiden Overs", "Total Wickets"}) {
            // Each call of the prefab makes a new row under the given parent, so the list grows by
            // one with every event name.
            MatchOverSummaryElement* row =
                manager->MatchOverSummaryElementPrefab(manager->MatchOverSummaryContentRef.Get());
            row->EventNameText->text = event;
            row->EventValueText->text = "12";
        }
        for (const char* product : {"Replica Shirt", "Sun Shield Cap", "Red Cherry"}) {
            MerchandiseSoldElement* row =
                manager->MerchandiseSoldPrefab(manager->MerchandiseSoldListRef.Get());
            row->MerchandiseName->text = product;
            row->MerchandiseQTYSold->text = "1,204 sold";
            row->RevenueEarned->text = "EARNED\n<size=+12>$12.5 Thousand";
        }
        manager->totalMoneyEarnedFromMerchandisesText->text = "$37.6K";
        manager->totalFollowersAcquiredText->text = "1,820 fans";
        manager->MoneyAfterSalesText->text = "Money after sales: $6.03 Million";
        manager->BankShareText->text = "The bank's share: $3.7K";
        TeamReportController& report = *manager->TRC_Ref;
        // Eleven cards make a full side, and all carry the same long name, so every place in the
        // list is tried with it.
        for (int i = 0; i < 11; ++i) {
            TeamReportElement* card = report.TeamReportElementPrefab(report.ContentRef.Get());
            card->PlayerNameText->text = "Rohullah Kohdaman";
            card->StarRatingText->text = "4";
            card->ConfidenceSliderValText->text = "72%";
            card->ConfidenceChangeText->text = "+6";
        }
        // Sets the report as it is after an ordinary match, with the replay on offer and the
        // tutorial's own button away. Showing both would crowd the card with a pair that the game
        // keeps apart.
        report.ContinueButton_ForTutorial->SetActive(false);
        Find(Over::REPORT_WATCH)->SetActive(true);
    }

    // The team report's backdrop, above its card.
    engine::GameObject* ReportPanel() const {
        // Relies on the button lying exactly two levels below the backdrop; if it is moved in the
        // hierarchy, this returns another object and Check would show and hide the wrong one.
        return manager->TRC_Ref->ContinueButton->parent()->parent();
    }

    // Looks through all buttons, hidden ones included, because most of the screens are off when it
    // is called. With two of one name the last found wins, and null means none, so pass only names
    // of buttons that were built.
    engine::GameObject* Find(const char* name) {
        engine::GameObject* found = nullptr;
        for (engine::Button* button : engine::Engine::FindObjectsOfType<engine::Button>(true)) {
            if (button->gameObject()->name() == name)
                found = button->gameObject();
        }
        return found;
    }

    // Shows one screen of the match's end alone and checks it, and that its buttons are there
    // to press.
    void Check(engine::GameObject* shown, std::vector<const char*> buttons, const char* what,
               size_t labels = 4) {
        // All five are switched off first, so labels and buttons of one screen can't cover or
        // stand in for another's. The screen to check must be one of these five, or it would stay
        // on during the checks that follow.
        for (engine::GameObject* screen :
             {manager->MatchOverScreen.Get(), manager->MerchandiseSoldListHolderRef.Get(),
              manager->CollectRevenueAndFollowersPopUp.Get(), ReportPanel(),
              manager->SeasonOverScreen.Get()})
            screen->SetActive(false);
        shown->SetActive(true);
        Run(0.5);
        EXPECT_EQ(Faults(shown, Small(), labels), "") << what;
        for (const char* button : buttons)
            EXPECT_TRUE(driver->IsReachable(*Find(button))) << what << ": " << button;
    }

    EventManager* manager = nullptr;
    MatchOverChrome* chrome = nullptr;
};

TEST_P(MatchOverLayoutTest, EveryScreenOfTheMatchsEndIsReadableInsideTheWindow) {
    Check(manager->MatchOverScreen.Get(), {Over::SCORECARD, Over::NEXT}, "match over");
    // Read after the first Check, which has shown a screen and let it run for half a second in
    // this window.
    EXPECT_EQ(chrome->Compact(), Small());
    Check(manager->MerchandiseSoldListHolderRef.Get(), {Over::COLLECT}, "sales");
    Check(manager->CollectRevenueAndFollowersPopUp.Get(), {Over::COLLECT_CONTINUE}, "reward");
    Check(ReportPanel(), {Over::REPORT_MENU, Over::REPORT_ADVERTISE, Over::REPORT_WATCH},
          "team report");
    // The notice, its line and CONTINUE.
    Check(manager->SeasonOverScreen.Get(), {Over::SEASON_OVER_CONTINUE}, "season over", 3);
}

// A small and a large landscape window and a portrait phone. A size added here is tried by both
// suites.
const auto WINDOWS = testing::Values(engine::PixelSize{320, 240}, engine::PixelSize{3000, 2000},
                                     engine::PixelSize{1080, 1920});
// Three tests in three windows make nine runs here, and the one match-over test adds three more.
// WindowName gives each run a name by its window.
INSTANTIATE_TEST_SUITE_P(Windows, SeasonScreenLayoutTest, WINDOWS, WindowLayoutCheck::WindowName);
INSTANTIATE_TEST_SUITE_P(Windows, MatchOverLayoutTest, WINDOWS, WindowLayoutCheck::WindowName);

}  // namespace
}  // namespace shell_test
