// The match-over screens as their builder lays them out: the parts of a team report card and
// of a sold row each keep a place of their own, as do the team report's list and buttons.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/screens/team/TeamReportController.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventManager.h"
#include "game/season/MatchOverSummaryElement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Parts = std::vector<std::pair<std::string, engine::Rect>>;

// World bounds put parts with different parents into one space, so they can be compared. The part
// must have a RectTransform on its own object, as the pointer is used unchecked, and the tests run
// UpdateLayout before they ask.
engine::Rect Bounds(const engine::Component& part) {
    return part.GetComponent<engine::RectTransform>()->WorldBounds();
}

// Starting j after i takes each pair once and never a part with itself: the seven parts of a
// report card give 21 pairs. The names serve only to tell which pair failed.
void ExpectApart(const Parts& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const engine::Rect overlap = engine::Rect::Intersect(parts[i].second, parts[j].second);
            // An overlap needs both width and height, so parts that merely share an edge pass.
            EXPECT_FALSE(overlap.w > 0 && overlap.h > 0)
                << parts[i].first << " and " << parts[j].first << " overlap";
        }
    }
}

class MatchOverScreenLayoutTest : public test_support::FreshEngineTest {};

TEST_F(MatchOverScreenLayoutTest, NoTwoPartsOfAReportCardOverlap) {
    EventManager* manager = MatchOverScreenBuilder::Build();
    TeamReportController& report = *manager->TRC_Ref;
    // The card comes from the controller's own factory and is handed the list's content object, so
    // it is measured where the screen would show it.
    TeamReportElement* card = report.TeamReportElementPrefab(report.ContentRef.Get());
    // The layout is updated after the card is made; done earlier, the pass could not have placed
    // it.
    engine::UiSystem::Instance().UpdateLayout();
    // These are the rectangles given to the parts, not the extent of the words in them, so a text
    // that outgrows its rectangle is not noticed here.
    ExpectApart({
        {"name", Bounds(*card->PlayerNameText)},
        {"stars", Bounds(*card->StarRatingText)},
        {"bar", Bounds(*card->ConfidenceSlider)},
        {"value", Bounds(*card->ConfidenceSliderValText)},
        {"change", Bounds(*card->ConfidenceChangeText)},
        {"injury 1", card->levelOneInjury->GetComponent<engine::RectTransform>()->WorldBounds()},
        {"injury 3", card->levelThreeInjury->GetComponent<engine::RectTransform>()->WorldBounds()},
    });
}

TEST_F(MatchOverScreenLayoutTest, NoTwoPartsOfASoldRowOverlap) {
    EventManager* manager = MatchOverScreenBuilder::Build();
    // The row is made the same way as the report card, by the manager's factory with the sold
    // list's content object, and before the layout pass for the same reason.
    MerchandiseSoldElement* row =
        manager->MerchandiseSoldPrefab(manager->MerchandiseSoldListRef.Get());
    engine::UiSystem::Instance().UpdateLayout();
    ExpectApart({
        {"picture", Bounds(*row->MerchandiseSprite)},
        {"name", Bounds(*row->MerchandiseName)},
        {"units", Bounds(*row->MerchandiseQTYSold)},
        {"revenue", Bounds(*row->RevenueEarned)},
        {"bar", Bounds(*row->MerchRevenueEarnedSlider)},
    });
}

TEST_F(MatchOverScreenLayoutTest, TheReportsListAndItsButtonsKeepApart) {
    EventManager* manager = MatchOverScreenBuilder::Build();
    TeamReportController& report = *manager->TRC_Ref;
    // The continue button is reached through the controller, and its parent holds the other parts,
    // which are looked up there by name.
    engine::GameObject* card = report.ContinueButton->parent();
    engine::GameObject* watch = card->Find(MatchOverScreenNames::REPORT_WATCH);
    engine::GameObject* list = card->Find("TeamReportList");
    // A renamed part ends the test here instead of crashing in the bounds below.
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(list, nullptr);
    engine::UiSystem::Instance().UpdateLayout();
    // Does the work of Bounds for a game object, which is not a component and cannot be passed to
    // it.
    auto bounds = [](const engine::GameObject* part) {
        return part->GetComponent<engine::RectTransform>()->WorldBounds();
    };
    ExpectApart({
        {"list", bounds(list)},
        {"watch again", bounds(watch)},
        {"menu", bounds(report.ContinueButton.Get())},
        {"advertise", bounds(report.ContinueButton_ToMerchandiseAdvertiseCanvas.Get())},
    });
    // The tutorial's button is compared with the watch button alone. In the list above it would
    // also be held apart from the menu and advertise buttons, which this test does not ask for.
    ExpectApart({{"watch again", bounds(watch)},
                 {"tutorial's continue", bounds(report.ContinueButton_ForTutorial.Get())}});
}

}  // namespace
