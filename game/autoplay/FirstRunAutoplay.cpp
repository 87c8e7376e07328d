/*
 * Drives a new club's opening one press at a time: it waits for the menu, then reads the screen,
 * presses one thing and pauses, until the menu is back after the practice. Play gives PlayUntil a
 * stop condition, PlayUntil calls Act, and Act picks a handler by overlay, scene and visible
 * widget, so a press that did not land is simply tried again. A handler returns true for progress
 * and false for nothing to press yet; false with the failure text set ends the run. The flags
 * remember what has been reported and whether the practice was left.
 */
#include "game/autoplay/FirstRunAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/SponsorChoice.h"
#include "game/business/SponsorSelectionController.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/match/PracticeOverController.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"

using BrevaneUtils::System::ScenesManager;

namespace {

// The number drawn below this bound is cast straight to Nationality, so it has to follow that
// enum.
constexpr int NATION_COUNT = 8;
// ReportPurchases spells the same 11 out in its text, so the two have to change together.
constexpr int PLAYING_XI = 11;
// How far one wheel step moves a list, and how many steps a list may need.
constexpr float WHEEL_STEP = -1;
// Counted per direction: ScrollIntoView tries both, so a widget that never shows costs 160 steps.
constexpr int MAX_SCROLL_STEPS = 80;

bool InScene(const char* name) {
    engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == name;
}

// Searches depth first and returns the first match; the root's own name is not tested. Inactive
// objects are not filtered out here, which is why ClickDescendant checks for that itself.
engine::GameObject* FindDescendant(engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name)
            return child.get();
        if (engine::GameObject* found = FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}

std::string Amount(BrevaneUtils::Boilerplates::Economy& value) {
    return value.GetFormattedString();
}

}  // namespace

FirstRunAutoplay::FirstRunAutoplay(engine::test::UiDriver& driver, Report report)
    : driver(driver), report(std::move(report)) {}

bool FirstRunAutoplay::Play() {
    if (!driver.RunUntil([] { return InScene(ScenesManager::MENU_SCENE); }, STEP_TIMEOUT_SECONDS)) {
        return Fail("the menu never opened");
    }
    Say("menu: a new club opens on the nation choice");
    if (!PlayUntil([this] { return finished; }))
        return false;
    if (Overseer* user = OverseerManager::UserOverseer()) {
        Say("menu: back in the menu with " + Amount(user->money) + " money and " +
            Amount(user->fanFollowers) + " fans");
    }
    return true;
}

// The stop condition is tested before each press, so one that already holds returns true without
// touching the screen.
bool FirstRunAutoplay::PlayUntil(const std::function<bool()>& stop) {
    while (!stop()) {
        double started = engine::Time::realtimeSinceStartupAsDouble();
        // The limit is per press: the clock restarts after each successful Act, and frames are
        // stepped while there is nothing to press.
        while (!Act()) {
            // Tells a real failure from a screen that is still changing, since Act returns false
            // for both.
            if (!failure.empty())
                return false;
            if (engine::Time::realtimeSinceStartupAsDouble() - started > STEP_TIMEOUT_SECONDS) {
                return Fail("nothing to do for a minute during the first run; the screen shows: " +
                            VisibleTexts());
            }
            driver.Step();
        }
        // A player looks at what a press did before the next one.
        driver.RunSeconds(THINKING_SECONDS);
        // Measured from the engine's start, not from this call, so time spent before the first
        // press counts towards the 900 seconds.
        if (engine::Time::realtimeSinceStartupAsDouble() > FIRST_RUN_TIMEOUT_SECONDS) {
            return Fail("the first run took too long; the screen shows: " + VisibleTexts());
        }
    }
    return true;
}

std::string FirstRunAutoplay::VisibleTexts() const {
    std::string shown;
    for (const std::string& text : driver.VisibleTexts()) {
        if (!shown.empty())
            shown += " | ";
        shown += text;
    }
    return shown;
}

bool FirstRunAutoplay::Fail(const std::string& why) {
    failure = why;
    return false;
}

// What to do is read off the screen, as a player would: whatever shows decides the next press.
bool FirstRunAutoplay::Act() {
    if (HandleOverlays())
        return true;
    if (InScene(ScenesManager::TUTORIAL_SCENE))
        return Practise();
    if (!InScene(ScenesManager::MENU_SCENE))
        return false;
    if (driver.IsVisible(SponsorScreenNames::CARD))
        return ChooseSponsor();
    if (driver.IsVisible(AuctionScreenBuilder::AVAILABLE_LIST))
        return BuyNextPlayer();
    if (driver.IsVisible(TeamSelectionScreenNames::CARDS))
        return ChooseNation();
    // The play button alone does not end the run; LeavePractice must have set the flag first.
    // Nothing is pressed here, and the true result lets PlayUntil see its stop condition hold.
    if (practised && driver.IsVisible(MenuSceneNames::PLAY_BUTTON)) {
        finished = true;
        return true;
    }
    return false;
}

// The coach's lines and the popups come first, as they cover everything else.
bool FirstRunAutoplay::HandleOverlays() {
    // A message that comes up during the tutorial (a failed save) covers the coach's card.
    if (driver.IsVisible(TutorialOverlayNames::TAP_HINT) && Press(TutorialOverlayNames::CARD)) {
        return true;
    }
    // When the button cannot be clicked, the false result sends Act on to the screen underneath,
    // where Press still refuses a widget that is not reachable.
    if (driver.IsVisible(MenuSceneNames::CONFIRMATION_BOX)) {
        return ClickDescendant(MenuSceneNames::CONFIRMATION_BOX, "PositiveButton");
    }
    if (driver.IsVisible(MenuSceneNames::DIALOG_BOX)) {
        return ClickDescendant(MenuSceneNames::DIALOG_BOX, "CloseButton");
    }
    return false;
}

bool FirstRunAutoplay::Press(const std::string& path) {
    engine::GameObject* target = driver.Find(path);
    if (!target || !driver.IsReachable(*target))
        return false;
    engine::Log::Debug("autoplay presses " + path);
    return driver.Click(path);
}

bool FirstRunAutoplay::ChooseNation() {
    // Drawn once and kept, so a repeated press goes to the same card instead of a new nation.
    if (!nation)
        nation = static_cast<Nationality>(engine::Random::Range(0, NATION_COUNT));
    return Press(TeamSelectionScreenNames::CardName(*nation));
}

bool FirstRunAutoplay::ChooseSponsor() {
    if (!nationReported) {
        // Set before the team is looked up: without a team the line is left out and not tried
        // again later.
        nationReported = true;
        Overseer* user = OverseerManager::UserOverseer();
        if (user && user->assignedTeam) {
            Say("nation: " +
                NationalityHelper::NationalityToString(user->assignedTeam->teamNationality));
        }
    }
    const SponsorSelectionController* screen = SponsorSelectionController::Instance();
    // One arrow press per call: left while SponsorChoice does not count the screen's sponsor as
    // shown, then right until ACCEPT is visible. The order matters, as ACCEPT is not looked at
    // before the first test passes.
    if (screen && !SponsorChoice::IsShown(*screen))
        return Press(SponsorScreenNames::LEFT_ARROW);
    if (!driver.IsVisible(SponsorScreenNames::ACCEPT)) {
        return Press(SponsorScreenNames::RIGHT_ARROW);
    }
    // Read before the press, because the line that uses it is reported from the auction, after
    // this screen. A failed press reads it afresh next time.
    sponsorName = driver.ReadText(SponsorScreenNames::NAME);
    return Press(SponsorScreenNames::ACCEPT);
}

// Makes at most one purchase click per call. True means the click was made, not that the player
// joined; that is seen on a later call, when the XI has grown. Each call therefore reports earlier
// purchases first, and the eleventh is reported before NEXT is pressed.
bool FirstRunAutoplay::BuyNextPlayer() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user || !user->assignedTeam)
        return Fail("the club has no team at the auction");
    if (!sponsorReported) {
        sponsorReported = true;
        Say("sponsor: " + sponsorName + "; the club has " + Amount(user->money) + " money");
    }
    Team& team = *user->assignedTeam;
    ReportPurchases(team);
    if (static_cast<int>(team.playingXI.size()) >= PLAYING_XI) {
        // With the XI full, a button that is hidden or covered means waiting, not failing; the
        // step limit in PlayUntil bounds the wait.
        if (!driver.IsVisible(AuctionScreenBuilder::NEXT_BUTTON))
            return false;
        if (!Press(AuctionScreenBuilder::NEXT_BUTTON))
            return false;
        Say("auction: the XI is full; off to the practice nets");
        return true;
    }
    Player* cheapest = CheapestAffordablePlayer();
    if (!cheapest) {
        return Fail("no player left that the club can afford (" +
                    std::to_string(team.availableRoster.Count()) + " available, " +
                    Amount(user->money) + " money)");
    }
    engine::Log::Debug("autoplay wants " + cheapest->playerName + " for " +
                       Amount(cheapest->playerMoney));
    return ClickDescendant("PlayerCard_" + cheapest->playerName, AuctionScreenBuilder::BUY_BUTTON);
}

// Finds purchases by comparing the XI with the players seen before. The first call only records
// who is there: a club that starts with 3 players gets no line for them, and the next one bought
// reads "XI 4/11".
void FirstRunAutoplay::ReportPurchases(const Team& team) {
    for (Player* player : team.playingXI) {
        if (known.contains(player))
            continue;
        known.insert(player);
        if (!auctionSeen)
            continue;
        Say("auction: bought " + player->playerName + " for " + Amount(player->playerMoney) +
            " (XI " + std::to_string(team.playingXI.size()) + "/11)");
    }
    auctionSeen = true;
}

// Needs a user with an assigned team, which BuyNextPlayer checks before calling. Returns null when
// the roster is empty or nothing in it is affordable.
Player* FirstRunAutoplay::CheapestAffordablePlayer() const {
    Overseer* user = OverseerManager::UserOverseer();
    Player* cheapest = nullptr;
    for (Player* player : user->assignedTeam->availableRoster) {
        // The auction offers a player only for more money than the price.
        if (!player->playerMoney.IsValueGreater(user->money))
            continue;
        // IsValueGreater asks whether its argument is the greater value, so this skips a player
        // dearer than the best so far. With prices 50, 30 and 40 the second replaces the first and
        // the third is skipped.
        if (cheapest && cheapest->playerMoney.IsValueGreater(player->playerMoney))
            continue;
        cheapest = player;
    }
    return cheapest;
}

bool FirstRunAutoplay::Practise() {
    if (LeavePractice())
        return true;
    auto* over = engine::FindObjectOfType<PracticeOverController>();
    BallDataManager* bdm = over ? over->match.Get() : nullptr;
    // Between the over's end and the continue button there is nothing to bat, so the frames just
    // run on.
    if (!bdm || !over->Practising() || over->OverDone())
        return false;
    // A live shot goes before the AUTO switch, since the shot window may close while the switch
    // would still be there.
    if (bdm->Swipable() && !bdm->LiveButtons().empty() && bdm->LiveButtons().front())
        return Press(bdm->LiveButtons().front()->gameObject()->name());
    engine::GameObject* autoToggle = driver.Find(StadiumSceneNames::AUTO_TOGGLE);
    // Pressed only while auto-simulation is off, so a later call does not press the switch again.
    // The coach's card must be up too; one with a tap hint has normally been tapped away by
    // HandleOverlays already.
    if (!bdm->AutoSimulate_B && autoToggle && driver.IsVisible(*autoToggle) &&
        driver.IsReachable(*autoToggle) && driver.IsVisible(TutorialOverlayNames::CARD))
        return Press(StadiumSceneNames::AUTO_TOGGLE);
    return false;
}

bool FirstRunAutoplay::LeavePractice() {
    if (!driver.IsVisible(SampleSceneNames::CONTINUE_BUTTON))
        return false;
    if (!Press(SampleSceneNames::CONTINUE_BUTTON))
        return false;
    if (!practised) {
        // The summary is optional: if the controller or its match is gone after the press, just
        // the closing line is reported.
        if (auto* over = engine::FindObjectOfType<PracticeOverController>();
            over && over->OverDone() && over->match)
            Say("practice: " + PracticeOverController::Summary(over->match->CurrentInnings()));
        Say("practice: the nets are done; back to the club");
    }
    // Reached only after a successful press. It lets Act accept the play button as the end, and
    // keeps a second press of continue from reporting again.
    practised = true;
    return true;
}

// Looks for the child under its own root because names such as the buy button's can repeat from
// card to card. It clicks at the found widget's position for the same reason, where a bare name
// could reach another card.
bool FirstRunAutoplay::ClickDescendant(const std::string& rootPath, const std::string& childName) {
    engine::GameObject* root = driver.Find(rootPath);
    engine::GameObject* target = root ? FindDescendant(*root, childName) : nullptr;
    if (!target || !target->activeInHierarchy())
        return false;
    if (!driver.IsVisible(*target) && !ScrollIntoView(*target))
        return false;
    if (!driver.IsReachable(*target))
        return false;
    return driver.ClickAt(target->GetComponent<engine::RectTransform>()->WorldCenter());
}

// Wheels the list the widget sits in until the widget shows, as a player scrolls.
bool FirstRunAutoplay::ScrollIntoView(engine::GameObject& target) {
    auto* scroll = target.GetComponentInParent<engine::ScrollRect>();
    if (!scroll)
        return false;
    auto* viewport = scroll->GetComponent<engine::RectTransform>();
    engine::Vec2 at = viewport->WorldCenter();
    // Tries one way first and turns back only if the widget has not shown: one that appears after
    // 12 steps stops there, and the other direction is never tried.
    for (int direction : {1, -1}) {
        for (int i = 0; i < MAX_SCROLL_STEPS && !driver.IsVisible(target); ++i) {
            driver.Scroll(at, {0, WHEEL_STEP * static_cast<float>(direction)});
        }
        if (driver.IsVisible(target))
            break;
    }
    // Let the list come to rest, so the press lands where the widget was seen.
    scroll->StopMovement();
    driver.Step();
    return driver.IsVisible(target);
}
