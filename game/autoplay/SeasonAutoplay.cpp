// Whole seasons played through the UI.
#include "game/autoplay/SeasonAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/autoplay/CareAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/autoplay/SponsorChoice.h"
#include "game/business/SponsorSelectionController.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallDataManager.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SampleScene.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/season/EventManager.h"
#include "game/season/MatchProgression.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/SeasonAdvance.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using BrevaneUtils::System::ScenesManager;
using MatchOver = MatchOverScreenNames;

namespace {

// The auction names each player's card after him.
constexpr const char* AUCTION_CARD_PREFIX = "PlayerCard_";
// How long a list's cards take to flip in.
constexpr double SETTLE_SECONDS = 2;
// How long the autoplay looks at a screen before it presses on, in game seconds.
constexpr double THINKING_SECONDS = 0.4;

// Compares names rather than scene objects. With no active scene the answer is false, so the
// callers treat a moment without one as being nowhere they know.
bool InScene(const char* name) {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene && scene->name() == name;
}

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    return scene ? scene->name() : "no scene";
}

// Cricket notation with six balls to an over: 27 balls give 27 / 6 = 4 and 27 % 6 = 3, so "4.3",
// which is four overs and three balls and not a decimal fraction.
std::string Overs(int balls) {
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string VisibleTexts(const engine::test::UiDriver& driver) {
    std::string shown;
    for (const std::string& text : driver.VisibleTexts())
        shown += (shown.empty() ? "" : " | ") + text;
    return shown;
}

// Searches the whole subtree depth first and puts a match before any matches beneath it.
// PressOnCard takes the first entry, so this order decides which button is pressed when a card
// holds several of the same name. The root itself is not tested.
std::vector<engine::GameObject*> Descendants(engine::GameObject& root, const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (const auto& child : root.children()) {
        if (child->name() == name)
            found.push_back(child.get());
        for (engine::GameObject* below : Descendants(*child, name))
            found.push_back(below);
    }
    return found;
}

// Read from the system clock, not from engine time, because the run compares the two. The division
// by 1e7 turns clock ticks into seconds.
double WallSeconds() {
    return static_cast<double>(engine::SystemClock().UtcNow().Ticks()) / 1e7;
}

}  // namespace

// The driver is kept by reference and must outlive this object. Both callbacks are called without
// a check, so neither may be empty.
SeasonAutoplay::SeasonAutoplay(engine::test::UiDriver& driver, Report report, MatchPlayer playMatch)
    : driver(driver), report(std::move(report)), playMatch(std::move(playMatch)) {}

bool SeasonAutoplay::PlayMatchInStadium(engine::test::UiDriver& driver, std::string& failure) {
    // The match's own lines are dropped here; ReportMatch later writes the single line for the
    // match.
    MatchAutoplay match(driver, [](const std::string&) {});
    if (match.Play(MANUAL_BALLS))
        return true;
    failure = match.Failure();
    return false;
}

bool SeasonAutoplay::Play(int seasons) {
    seasonsWanted = seasons;
    const double gameStart = engine::Time::realtimeSinceStartupAsDouble();
    const double wallStart = WallSeconds();
    double lastProgress = gameStart;
    // Enough seasons alone do not end the run: the club must also be back in the menu, where the
    // next season's sponsor card counts as well. Each pass looks at the screen afresh and takes at
    // most one action through Act, so no plan is carried from one screen to the next beyond the
    // member flags.
    while (!(seasonsPlayed >= seasonsWanted && InMenu())) {
        if (!failure.empty())
            break;
        const std::string before = step;
        if (Act()) {
            // Counts actions that leave the step text unchanged. An action that changes it sets
            // the count to 0, so with a limit of 40 the 41st repeat fails the run. This catches
            // buttons that accept presses but lead nowhere, which the timeout below cannot see
            // because every action renews lastProgress.
            repeats = step == before ? repeats + 1 : 0;
            if (repeats > MAX_REPEATS)
                Fail("stuck in " + ActiveSceneName() + " while " + step +
                     ", pressing without effect; the screen shows: " + VisibleTexts(driver));
            lastProgress = engine::Time::realtimeSinceStartupAsDouble();
            continue;
        }
        // Act also returns false when it has failed, so this check must come before the wait, or a
        // failed run would go on for another round.
        if (!failure.empty())
            break;
        // Nothing could be done, so the game is given time to move on. The limit is in game
        // seconds since the last action: 120 seconds at 0.4 a look is at most about 300 idle
        // looks.
        driver.RunSeconds(THINKING_SECONDS);
        if (engine::Time::realtimeSinceStartupAsDouble() - lastProgress > STEP_TIMEOUT_SECONDS)
            Fail("stuck in " + ActiveSceneName() + " while " + step +
                 "; the screen shows: " + VisibleTexts(driver));
    }
    // The totals are reported after a failure too, so a broken run still shows how far it came.
    ReportTotals(engine::Time::realtimeSinceStartupAsDouble() - gameStart,
                 WallSeconds() - wallStart);
    return failure.empty();
}

// Takes one action for whatever is on screen and returns true if it did something, false if it
// must wait or has failed. Overlays come first because they cover the buttons the other branches
// would press.
bool SeasonAutoplay::Act() {
    if (HandleOverlays())
        return true;
    if (InStadium()) {
        EventManager* manager = engine::FindObjectOfType<EventManager>();
        if (manager && manager->HasMatchEnded())
            return FinishMatch(*manager);
        // The match may be played before the manager says it has ended. Without this flag the next
        // look would start playing the same match again.
        if (matchPlayed) {
            step = "waiting for the match-over screen";
            return false;
        }
        step = "playing the match";
        // These flags are reset on arrival, once per match: the next menu visit may buy again, and
        // the coming result has not been reported. matchPlayed is set before the call, so this
        // visit cannot enter the branch twice.
        boughtThisVisit = false;
        matchReported = false;
        matchPlayed = true;
        std::string why;
        if (!playMatch(driver, why))
            return Fail(why);
        return true;
    }
    if (InScene(ScenesManager::TUTORIAL_SCENE)) {
        step = "leaving the practice nets";
        return Press(SampleSceneNames::CONTINUE_BUTTON);
    }
    // Any other scene, or none while one loads, is simply waited out; the timeout in Play bounds
    // the wait.
    if (!InScene(ScenesManager::MENU_SCENE))
        return false;
    // Being in the menu means the stadium has been left, so the next arrival there is a new match.
    matchPlayed = false;
    if (SeasonStart())
        return true;
    return StartNextMatch();
}

// The scene's name is not enough, since its screens may not be showing yet; one of two known
// landmarks must be visible.
bool SeasonAutoplay::InMenu() {
    return InScene(ScenesManager::MENU_SCENE) && (driver.IsVisible(MenuSceneNames::PLAY_BUTTON) ||
                                                  driver.IsVisible(SponsorScreenNames::CARD));
}

bool SeasonAutoplay::InStadium() {
    return InScene(ScenesManager::STADIUM_SCENE);
}

// The coach's lines and the popups cover everything else.
bool SeasonAutoplay::HandleOverlays() {
    if (driver.IsVisible(TutorialOverlayNames::TAP_HINT) && Press(TutorialOverlayNames::CARD))
        return true;
    // The box is told apart by how its message begins, so these prefixes must match the game's
    // wording. A refusal that is not recognised gets the positive answer, as any other question
    // does.
    if (driver.IsVisible(MenuSceneNames::CONFIRMATION_BOX)) {
        const std::string message = driver.ReadText("ConfirmationMessage");
        if (message.starts_with("Your playing XI is not complete"))
            return FillTheXI();
        if (message.starts_with("Your team is gravely injured") ||
            message.starts_with("Team confidence level is too low"))
            return CareForTeam();
        return Press(std::string(MenuSceneNames::CONFIRMATION_BOX) + "/Buttons/PositiveButton");
    }
    if (driver.IsVisible(MenuSceneNames::DIALOG_BOX)) {
        // Dialogs differ in which close button they show. Press passes over those that are hidden
        // or covered, so the first usable one in this order closes the dialog.
        for (const char* button : {"CloseButton", "NoAdCloseButton", "NoThanksButton"}) {
            if (Press(std::string(MenuSceneNames::DIALOG_BOX) + "/Buttons/" + button))
                return true;
        }
    }
    return false;
}

// Care cannot fill a short XI: the refusal's AUCTION opens the auction, where the season start's
// buying fills it, and NEXT leads back without a player released first.
bool SeasonAutoplay::FillTheXI() {
    step = "filling the XI at the auction";
    xiRefreshed = true;
    report("care: the season screen refused the match for a short XI; answered AUCTION");
    return Press(std::string(MenuSceneNames::CONFIRMATION_BOX) + "/Buttons/PositiveButton");
}

// A new season opens on the sponsor choice and then the auction, with last season's XI.
bool SeasonAutoplay::SeasonStart() {
    if (driver.IsVisible(SponsorScreenNames::CARD)) {
        step = "choosing a sponsor";
        // The sponsor choice marks a new season, so the auction that follows may change one player
        // again.
        xiRefreshed = false;
        const SponsorSelectionController* screen = SponsorSelectionController::Instance();
        // One arrow press per look: Play calls again until the wanted sponsor is shown. The right
        // arrow below is the way on when ACCEPT cannot be pressed.
        if (screen && !SponsorChoice::IsShown(*screen))
            return Press(SponsorScreenNames::LEFT_ARROW);
        if (Press(SponsorScreenNames::ACCEPT))
            return true;
        return Press(SponsorScreenNames::RIGHT_ARROW);
    }
    if (driver.IsVisible(AuctionScreenBuilder::AVAILABLE_LIST)) {
        // Last season's XI comes back full; like a manager keen to freshen the side, the
        // autoplay releases one player and buys another before it goes on.
        step = "leaving the auction";
        // NEXT is tried only once the season's change has been made. If it cannot be pressed then,
        // control falls through to the buying below.
        if (xiRefreshed && Press(AuctionScreenBuilder::NEXT_BUTTON))
            return true;
        // The cards must have finished flipping in before PressOnCard can find their buttons
        // reachable.
        driver.RunSeconds(SETTLE_SECONDS);
        const Overseer* user = OverseerManager::UserOverseer();
        const bool full = user && user->assignedTeam && user->assignedTeam->IsPlayingXIFull();
        if (!user || !user->assignedTeam)
            return false;
        Team& team = *user->assignedTeam;
        if (full) {
            // Picks the lowest playerPerformance, the first such player on a tie. The range must
            // not be empty, which the full XI ensures; the two stars go through the iterator and
            // then the stored pointer.
            Player& released = **std::min_element(
                team.playingXI.begin(), team.playingXI.end(), [](const Player* a, const Player* b) {
                    return a->playerPerformance < b->playerPerformance;
                });
            // At most one player is released a season. A full XI after that leaves nothing to do
            // but wait for NEXT.
            if (xiRefreshed || !PressOnCard(released, AuctionScreenBuilder::REMOVE_BUTTON))
                return false;
            xiRefreshed = true;
            report("auction: releasing " + released.playerName);
            return true;
        }
        // The best player the money buys takes the place.
        Player* best = nullptr;
        // IsValueGreater asks whether its argument is the greater amount. The dearest affordable
        // player wins: with 50 to spend and prices 30, 60 and 45, the first is taken, the second
        // is beyond the money and the third replaces the first.
        for (Player* player : team.availableRoster) {
            if (player->playerMoney.IsValueGreater(user->money) &&
                (!best || best->playerMoney.IsValueGreater(player->playerMoney)))
                best = player;
        }
        if (best && PressOnCard(*best, AuctionScreenBuilder::BUY_BUTTON)) {
            report("auction: buying " + best->playerName + " for " +
                   best->playerMoney.GetFormattedString());
            return true;
        }
        return false;
    }
    return false;
}

// Checks run from the screen nearest the match back to the menu, and each look moves one screen
// closer. A tutorial panel is handled before the menu's PLAY.
bool SeasonAutoplay::StartNextMatch() {
    if (driver.IsVisible(SeasonScreenNames::PLAY)) {
        step = "starting the match from the season screen";
        return Press(SeasonScreenNames::PLAY);
    }
    if (driver.IsVisible(TutorialOverlayNames::BLOCKING_PANEL)) {
        step = "doing what the club's tutorial asks";
        if (LaunchNextBusiness())
            return true;
        // The tutorial's other steps ask for the business between matches: products, campaigns.
        if (tutorialBusinessRuns >= MAX_TUTORIAL_BUSINESS_RUNS)
            return false;
        ++tutorialBusinessRuns;
        BusinessAutoplay business(driver, report);
        return business.Play() > 0;
    }
    if (driver.IsVisible(MenuSceneNames::PLAY_BUTTON) && !boughtThisVisit) {
        step = "buying what the club can afford before the match";
        // Set before buying and whether or not anything is bought, so the next look goes on to
        // PLAY. Returning true makes Play look at the screen again, as buying may have left
        // another tab open.
        boughtThisVisit = true;
        BusinessAutoplay business(driver, [](const std::string&) {});
        business.Play();
        return true;
    }
    if (driver.IsVisible(MenuSceneNames::PLAY_BUTTON)) {
        step = "opening the season";
        return Press(MenuSceneNames::PLAY_BUTTON);
    }
    // Any other screen of the menu: the season has its own tab.
    step = "opening the season tab";
    return Press(std::string(MenuSceneNames::NAVIGATION_BAR) + "/" + MenuSceneNames::TAB_PREFIX +
                 "2");
}

// The first business the club has not launched yet, as the tutorial asks.
bool SeasonAutoplay::LaunchNextBusiness() {
    // Cards are numbered from 1 without gaps, and the first missing number ends the search. With
    // levels 1 and 2 launched, the card for level 3 is pressed. A card without a "Launched" child
    // counts as not launched.
    for (int level = 1;; ++level) {
        const std::string card = BusinessHubNames::CARD_PREFIX + std::to_string(level);
        engine::GameObject* found = driver.Find(card);
        if (!found)
            return false;
        engine::GameObject* launched = found->Find("Launched");
        if (launched && launched->activeSelf())
            continue;
        return Press(card);
    }
}

// Through the match-over screens in the order they come, to the way back to the menu.
bool SeasonAutoplay::FinishMatch(EventManager& manager) {
    // A hidden match-over screen means two things: before the report it has not appeared yet, so
    // wait; after it, a later screen has taken its place and the buttons below still apply. The
    // report is made while the screen is up and before any button is pressed.
    if (!manager.MatchOverScreen || !manager.MatchOverScreen->activeSelf()) {
        if (!matchReported) {
            step = "waiting for the match-over screen";
            return false;
        }
    } else if (!matchReported) {
        ReportMatch(manager);
    }
    step = "leaving the match-over screens";
    // One press per call; the buttons of screens not showing are passed over, and the next look
    // handles the screen that follows.
    for (const char* button :
         {MatchOver::SEASON_OVER_CONTINUE, MatchOver::NEXT, MatchOver::COLLECT,
          MatchOver::COLLECT_CONTINUE, MatchOver::REPORT_MENU, MatchOver::REPORT_TUTORIAL}) {
        if (Press(button))
            return true;
    }
    return false;
}

// The team tab is where injuries are treated and confidence is boosted; a second refusal
// before the next match means the care could not make the XI fit.
bool SeasonAutoplay::CareForTeam() {
    step = "caring for the team before a match";
    if (caredSinceLastMatch)
        return Fail("the club cannot make its team fit to play: " +
                    driver.ReadText("ConfirmationMessage"));
    CareAutoplay care(driver, report);
    if (!care.CareForRefusedStart())
        return Fail(care.Failure());
    // Set only after care succeeded and cleared by ReportMatch, so each match allows one round of
    // care.
    caredSinceLastMatch = true;
    return true;
}

bool SeasonAutoplay::PressOnCard(const Player& player, const char* button) {
    engine::GameObject* card = driver.Find(AUCTION_CARD_PREFIX + player.playerName);
    std::vector<engine::GameObject*> found =
        card ? Descendants(*card, button) : std::vector<engine::GameObject*>{};
    // The button may exist but be inactive, or lie outside the visible part of the list, where a
    // click would land on something else.
    if (found.empty() || !found[0]->activeInHierarchy() || !ScrollIntoView(*found[0]))
        return false;
    // Read after scrolling, since scrolling moves the card. True means the click was made, not
    // that the game accepted it; the callers find out at the next look.
    const engine::Vec2 at = found[0]->GetComponent<engine::RectTransform>()->WorldCenter();
    driver.ClickAt(at);
    driver.RunSeconds(THINKING_SECONDS);
    return true;
}

bool SeasonAutoplay::ScrollIntoView(engine::GameObject& target) {
    auto* scroll = target.GetComponentInParent<engine::ScrollRect>();
    if (!scroll)
        return driver.IsVisible(target);
    const engine::Vec2 at = scroll->GetComponent<engine::RectTransform>()->WorldCenter();
    // Searches one way and then the other, stopping as soon as the target can be reached, so a
    // list takes at most 2 × 80 = 160 steps.
    for (float direction : {-1.0f, 1.0f}) {
        for (int i = 0; i < MAX_SCROLL_STEPS && !driver.IsReachable(target); ++i) {
            driver.Scroll(at, {0, direction});
        }
    }
    // Leftover momentum could carry the button away between this check and the click, so the list
    // is stopped, one frame is run and reachability is tested again.
    scroll->StopMovement();
    driver.Step();
    return driver.IsReachable(target);
}

void SeasonAutoplay::ReportMatch(const EventManager& manager) {
    matchReported = true;
    caredSinceLastMatch = false;
    ++matchesPlayed;
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const Overseer* user = OverseerManager::UserOverseer();
    // Counted before the early return below, so a match that yields no line still counts towards
    // the season's limit.
    if (relay)
        CheckTheSeasonEnds(*relay);
    if (!relay || relay->MatchNo < 2)
        return;
    // MatchNo already points at the next match and the list starts at 0, hence the 2: with MatchNo
    // at 5, the match just played is the fourth, at index 3.
    const size_t index = static_cast<size_t>(relay->MatchNo - 2);
    const Match& match = relay->MatchList.at(index);
    const std::string opponent =
        NationalityHelper::NationalityToString(relay->MatchNationPool.at(index));
    const std::string club =
        user && user->assignedTeam
            ? NationalityHelper::NationalityToString(user->assignedTeam->teamNationality)
            : "the club";
    BrevaneUtils::Boilerplates::Money prize;
    manager.PrizeMoney.DeepCopyTo(prize);
    // MatchScorecardText also adds the match's runs to the season's, so it must be called once per
    // match and before the season's leader is reported below.
    report("season " + std::to_string(relay->SeasonNo) + " match " + std::to_string(match.MatchNo) +
           ": " + club + " vs " + opponent + ", target " + std::to_string(match.MatchTarget) +
           ", scored " + std::to_string(match.PlayerMatchScore) + " in " +
           Overs(manager.ReadMatch().ballCount) + " overs, " + MatchScorecardText() + ", prize " +
           prize.GetFormattedString());
    if (SeasonAdvance::IsSeasonOver(relay->MatchNo, relay->MaxMatches)) {
        ReportLeadingRunScorer(relay->SeasonNo);
        ++seasonsPlayed;
    }
}

std::string SeasonAutoplay::MatchScorecardText() {
    const BallDataManager* bdm = engine::FindObjectOfType<BallDataManager>();
    if (!bdm)
        return "no scorecard";
    const Scorecard& card = bdm->Card();
    // Runs are summed by name, and a batter's first entry starts at 0.
    for (const BatterInnings& batter : card.batters)
        seasonRuns[batter.name] += batter.runs;
    const BatterInnings* top = card.TopScorer();
    return card.Result() + (top ? ", top scorer " + top->name + " " + std::to_string(top->runs) +
                                      " (" + std::to_string(top->balls) + ")"
                                : std::string());
}

// The map is ordered by name and only a higher total replaces the leader, so a tie goes to the
// first name. The totals are cleared after the line is written, because leader points into the
// map.
void SeasonAutoplay::ReportLeadingRunScorer(int season) {
    const std::pair<const std::string, int>* leader = nullptr;
    for (const auto& entry : seasonRuns) {
        if (!leader || entry.second > leader->second)
            leader = &entry;
    }
    if (leader)
        report("season " + std::to_string(season) + " leading run scorer: " + leader->first + ", " +
               std::to_string(leader->second) + " runs");
    seasonRuns.clear();
}

void SeasonAutoplay::CheckTheSeasonEnds(const MatchProgressionRelay& relay) {
    if (relay.SeasonNo != currentSeason) {
        currentSeason = relay.SeasonNo;
        matchesThisSeason = 0;
    }
    ++matchesThisSeason;
    // With 10 matches a season and a margin of 3, the 13th report still passes and the 14th fails
    // the run.
    if (matchesThisSeason > relay.MaxMatches + SEASON_MARGIN_MATCHES)
        Fail("season " + std::to_string(relay.SeasonNo) + " has not ended after " +
             std::to_string(matchesThisSeason) + " matches, though a season has " +
             std::to_string(relay.MaxMatches) + "; it stands at match " +
             std::to_string(relay.MatchNo));
}

// Presses only what a player could press, and returns false without side effects otherwise, which
// lets callers try several buttons in turn.
bool SeasonAutoplay::Press(const std::string& path) {
    engine::GameObject* target = driver.Find(path);
    if (!target || !driver.IsVisible(*target))
        return false;
    auto* rect = target->GetComponent<engine::RectTransform>();
    if (!rect)
        return false;
    const engine::RaycastHit hit = engine::UiSystem::Instance().Raycast(rect->WorldCenter());
    bool reachable = false;
    // The topmost object at the centre is often a label or icon inside the button, so its parents
    // are climbed until the target is met. Something lying over the button is not its descendant,
    // and the press is refused.
    for (engine::GameObject* o = hit.object.Get(); o && !reachable; o = o->parent())
        reachable = o == target;
    if (!reachable)
        return false;
    engine::Log::Debug("autoplay presses " + path);
    const bool pressed = driver.Click(path);
    // Gives the screen time to answer before the next look judges it.
    driver.RunSeconds(THINKING_SECONDS);
    return pressed;
}

// Keeps the first reason, since later ones tend to follow from it. The constant false lets callers
// fail and return in one statement.
bool SeasonAutoplay::Fail(const std::string& why) {
    if (failure.empty())
        failure = why;
    return false;
}

void SeasonAutoplay::ReportTotals(double gameSeconds, double wallSeconds) const {
    char ratio[64];
    // 3600 game seconds in 12 wall seconds give 300. A wall time of zero prints 0 instead of
    // dividing by it.
    std::snprintf(ratio, sizeof ratio, "%.0f", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
    char times[96];
    std::snprintf(times, sizeof times, "game time %.1f s, wall time %.2f s", gameSeconds,
                  wallSeconds);
    report(std::to_string(seasonsPlayed) + " seasons and " + std::to_string(matchesPlayed) +
           " matches played, " + times + ", " + ratio + "\u00d7 real time");
}
