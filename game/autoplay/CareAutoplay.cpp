/*
 * Gets a refused team fit to play by using the team screen: it answers the refusal, treats
 * injuries, boosts confidence and goes back to the home screen. Care is bought while the club can
 * pay; after that the house ad supplies what is still needed. Each purchase runs frames and
 * changes money and cards, so the next choice is made from fresh state. Failures go through Stuck,
 * which keeps the first reason and returns false up the chain.
 */
#include "game/autoplay/CareAutoplay.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/scenes/HouseAdOverlayBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/TeamManagementScreenBuilder.h"
#include "game/screens/team/TeamConfidenceCard.h"
#include "game/screens/team/TeamConfidenceContentManager.h"
#include "game/screens/team/TeamInjuryCard.h"
#include "game/screens/team/TeamInjuryContentManager.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdOverlay.h"

#include <cmath>

using Names = TeamManagementScreenBuilder;

namespace {

// Negative is down the list; the direction in ScrollIntoView multiplies it, so its first sweep
// goes down.
constexpr float WHEEL_STEP = -1;
constexpr int MAX_SCROLL_STEPS = 60;
constexpr const char* HOME_TAB = "Tab0";

// Depth first, at any depth. The cards repeat the same button names, so a button is looked up
// under its own card.
engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name)
            return child.get();
        if (engine::GameObject* found = Child(*child, name))
            return found;
    }
    return nullptr;
}

TeamManagementController* Screen() {
    return TeamManagementController::Instance();
}

}  // namespace

CareAutoplay::CareAutoplay(engine::test::UiDriver& driver, Report report)
    : driver(driver), report(std::move(report)) {}

// LevelTwo is the only level that counts as grave here; lesser injuries do not send the club to
// the ad.
bool CareAutoplay::HasGraveInjury() {
    for (const Player* player : TeamManagementController::PlayingXI()) {
        if (player->injuryLevel == PlayerInjuryLevel::LevelTwo)
            return true;
    }
    return false;
}

// Compares team totals in whole numbers, without dividing. If the needed percentage were 50, a
// total of 600 out of 1100 would pass, as 60000 is at least 55000. Each player's confidence is cut
// to a whole number first, and an empty XI is never confident enough.
bool CareAutoplay::ConfidentEnough() {
    int current = 0;
    int highest = 0;
    for (const Player* player : TeamManagementController::PlayingXI()) {
        current += static_cast<int>(player->playerCurrentConfidence);
        highest += player->GetMaximumValueOfConfidenceRange();
    }
    return highest > 0 && current * 100 >= CONFIDENCE_NEEDED * highest;
}

bool CareAutoplay::CareForRefusedStart() {
    if (!AnswerRefusal())
        return false;
    // Injuries come before confidence, so they have first call on the money.
    if (!TreatInjuries() || !BoostConfidence())
        return false;
    return BackToHome();
}

bool CareAutoplay::AnswerRefusal() {
    // Both texts are read before the press, while the question is still on screen; the answer is
    // reported afterwards.
    const std::string asked = driver.ReadText("ConfirmationMessage");
    const std::string answer = driver.ReadText("PositiveButton");
    // This refusal is left unanswered, because nothing on the care path can add a player.
    if (asked.starts_with("Your playing XI is not complete"))
        return Stuck("the playing XI is not complete, and care cannot fill it");
    if (!PressPath("PositiveButton"))
        return Stuck("the season screen's question could not be answered");
    Say("care: the season screen refused the match; answered " + answer);
    driver.RunUntil([this] { return driver.IsVisible(Names::CONFIDENCE_LIST); },
                    STEP_TIMEOUT_SECONDS);
    // The wait may have timed out, so its outcome is checked here. The later steps use Screen()
    // without a null check and rely on this one.
    if (!driver.IsVisible(Names::CONFIDENCE_LIST) || !Screen())
        return Stuck("the answer did not open the team screen");
    driver.RunSeconds(THINKING_SECONDS);
    return true;
}

// Grave injuries first, as they keep the team off the pitch; the rest while the money lasts.
bool CareAutoplay::TreatInjuries() {
    // The first pass looks at grave injuries alone, the second at whatever is left. Each ends when
    // no card in its group is affordable.
    for (bool graveOnly : {true, false}) {
        for (;;) {
            // Fetched again for every purchase, since the list may have been rebuilt while the
            // last one was being confirmed.
            TeamInjuryContentManager* list = Screen()->teamInjuryContentManager.Get();
            TeamInjuryCard* next = nullptr;
            for (const auto& card : list->CardsList) {
                const bool grave = card && card->playerSORef &&
                                   card->playerSORef->injuryLevel == PlayerInjuryLevel::LevelTwo;
                if (card && (grave || !graveOnly) &&
                    !TeamManagementController::CannotAfford(
                        card->playerSORef->CalculateInjuryTreatmentCost())) {
                    next = card.Get();
                    break;
                }
            }
            if (!next)
                break;
            // The name and price are put into words before buying, as the treatment can change the
            // price.
            const std::string what =
                "treated " + next->playerSORef->playerName + " for $" +
                next->playerSORef->CalculateInjuryTreatmentCost().GetFormattedString();
            if (!BuyCare(*next->gameObject(), Names::FIX_BUTTON, what))
                return false;
        }
    }
    // Money has run out for any grave injury still here. Lesser ones may remain untreated, and the
    // method still succeeds.
    if (!HasGraveInjury())
        return true;
    if (!WatchAd(Names::FIX_ALL_BUTTON, "every injury healed"))
        return false;
    // Stuck returns false, so this both records the reason and fails when the ad did not help.
    return !HasGraveInjury() || Stuck("the XI is still gravely injured after the ad");
}

// The least confident affordable player first, until the team may play.
// Up to the start check, then on while a boost is cheap, so the next match does not fall back
// under the check at once.
bool CareAutoplay::BoostConfidence() {
    for (;;) {
        TeamConfidenceCard* next = nullptr;
        for (const auto& card : Screen()->teamConfidenceContentManager->CardsList) {
            Player* player = card ? card->playerSORef : nullptr;
            // Players at full confidence are passed over, so a boost is not wasted on them.
            if (!player || player->playerCurrentConfidence >=
                               static_cast<float>(player->GetMaximumValueOfConfidenceRange())) {
                continue;
            }
            if (TeamManagementController::CannotAfford(player->CalculateConfidenceBoostCost()))
                continue;
            // With affordable players at 70, 50 and 60, the one at 50 is chosen. On a tie the
            // earlier card stays.
            if (!next ||
                player->playerCurrentConfidence < next->playerSORef->playerCurrentConfidence)
                next = card.Get();
        }
        const bool enough = ConfidentEnough();
        // Once the team may play, boosting goes on only while the chosen boost is cheap.
        if (enough && (!next || !IsCheap(*next->playerSORef)))
            return true;
        // Reaching this with no candidate means the team is still below the mark and no boost is
        // affordable, so the ad is the last resort.
        if (!next)
            return WatchAd(Names::BOOST_ALL_BUTTON, "every player at full confidence") &&
                   (ConfidentEnough() || Stuck("the XI lacks confidence even after the ad"));
        const std::string what =
            "boosted " + next->playerSORef->playerName + " for $" +
            next->playerSORef->CalculateConfidenceBoostCost().GetFormattedString();
        if (!BuyCare(*next->gameObject(), Names::BOOST_BUTTON, what))
            return false;
    }
}

bool CareAutoplay::IsCheap(const Player& player) {
    const Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return false;
    // The price is multiplied up and compared with the money, which avoids a division. If the
    // share were 20, a boost of 100 would be cheap with 3000 in hand but not with 1500.
    BrevaneUtils::Boilerplates::Money share = player.CalculateConfidenceBoostCost();
    share.MultiplyEconomy(static_cast<std::uint32_t>(CHEAP_CARE_SHARE));
    return !user->money.IsValueGreater(share);
}

bool CareAutoplay::BuyCare(engine::GameObject& card, const char* button, const std::string& what) {
    engine::GameObject* target = Child(card, button);
    if (!target || !Press(*target))
        return Stuck("could not press the care button to get " + what);
    // The result is not tested: if the box never shows, the press that follows fails and reports
    // it.
    driver.RunUntil([this] { return driver.IsVisible(MenuSceneNames::CONFIRMATION_BOX); },
                    STEP_TIMEOUT_SECONDS);
    if (!PressPath("PositiveButton"))
        return Stuck("the care purchase was not confirmed for " + what);
    // A purchase without a message is accepted too: after the timeout CloseDialog finds nothing
    // open and returns true.
    driver.RunUntil([this] { return driver.IsVisible(MenuSceneNames::DIALOG_BOX); },
                    STEP_TIMEOUT_SECONDS);
    Say("care: " + what + " (money left " + Money() + ")");
    return CloseDialog();
}

bool CareAutoplay::WatchAd(const char* button, const std::string& what) {
    AdsManager* ads = AdsManager::Instance();
    // Gives an ad up to one second to become available. A missing manager never meets the
    // condition and is refused just below.
    driver.RunUntil([ads] { return ads && ads->IsRewardedAdAvailable(); }, 1.0);
    if (!ads || !ads->IsRewardedAdAvailable()) {
        return Stuck("the club cannot pay for its care (money " + Money() +
                     ") and no ad is available to get " + what);
    }
    if (!PressPath(button))
        return Stuck(std::string("could not press ") + button);
    // A press that lands does not prove that the ad began, so the overlay is asked directly.
    HouseAdOverlay* overlay = engine::FindObjectOfType<HouseAdOverlay>(true);
    if (!overlay || !overlay->IsShowing())
        return Stuck(std::string("the ad did not start from ") + button);
    // The limit follows the ad's own length: one of 10 seconds is allowed 10 plus
    // STEP_TIMEOUT_SECONDS. It can be closed once it has run out.
    driver.RunUntil([overlay] { return overlay->HasRunOut(); },
                    static_cast<double>(overlay->seconds) + STEP_TIMEOUT_SECONDS);
    if (!PressPath(HouseAdOverlayBuilder::CLOSE_BUTTON))
        return Stuck("the house ad could not be closed");
    Say("care: watched the house ad for " + what);
    driver.RunSeconds(THINKING_SECONDS);
    return true;
}

bool CareAutoplay::CloseDialog() {
    for (const char* close : {"CloseButton", "NoAdCloseButton", "NoThanksButton"}) {
        // A button that shows but cannot be pressed does not end the search; the next name is
        // tried.
        if (driver.IsVisible(close) && PressPath(close)) {
            driver.RunSeconds(THINKING_SECONDS);
            return true;
        }
    }
    // Finding no button is a success when no dialog is open, and a failure only when one still is.
    return !driver.IsVisible(MenuSceneNames::DIALOG_BOX) ||
           Stuck("the care's message could not be closed");
}

bool CareAutoplay::BackToHome() {
    if (!PressPath(HOME_TAB))
        return Stuck("could not go back to the home screen after the care");
    driver.RunSeconds(THINKING_SECONDS);
    Say("care: the XI is fit to play; back to the home screen");
    return true;
}

// Find also returns inactive objects, but Press refuses those because they cannot be reached.
bool CareAutoplay::PressPath(const std::string& path) {
    engine::GameObject* target = driver.Find(path);
    return target && Press(*target);
}

bool CareAutoplay::Press(engine::GameObject& target) {
    // Scrolling is tried only when the target is out of reach, so a widget outside any list can
    // still be pressed.
    if (!driver.IsReachable(target) && !ScrollIntoView(target))
        return false;
    const bool pressed =
        driver.ClickAt(target.GetComponent<engine::RectTransform>()->WorldCenter());
    // Runs after a missed click too, so the screen has settled before the caller reads it.
    driver.RunSeconds(THINKING_SECONDS);
    return pressed;
}

// Wheels the list the widget sits in until a press at its centre reaches it.
bool CareAutoplay::ScrollIntoView(engine::GameObject& target) {
    auto* scroll = target.GetComponentInParent<engine::ScrollRect>();
    if (!scroll)
        return false;
    const engine::Vec2 at = scroll->GetComponent<engine::RectTransform>()->WorldCenter();
    // Each sweep takes at most MAX_SCROLL_STEPS steps, and the second starts where the first
    // stopped.
    for (float direction : {1.0f, -1.0f}) {
        for (int i = 0; i < MAX_SCROLL_STEPS && !driver.IsReachable(target); ++i) {
            driver.Scroll(at, {0, WHEEL_STEP * direction});
            // Stopping after every wheel step keeps speed from building up, and the frame that
            // follows lets the list settle before the target is tested again.
            scroll->StopMovement();
            driver.Step();
        }
        if (driver.IsReachable(target))
            return true;
    }
    return false;
}

// Returns false so that callers can fail and explain in one statement. A later call does not
// replace the first reason, and the line it prints repeats that first one.
bool CareAutoplay::Stuck(const std::string& why) {
    if (failure.empty())
        failure = "stuck: " + why;
    Say("care: " + failure);
    return false;
}

std::string CareAutoplay::Money() const {
    // Used in messages that may be built without a club, so a missing user gives words instead of
    // a sum.
    Overseer* user = OverseerManager::UserOverseer();
    return user ? "$" + user->money.GetFormattedString() : "no club";
}
