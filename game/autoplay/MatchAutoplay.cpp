/*
 * Plays an innings by waiting on the match controller's state and answering through the driver.
 * Play closes the lineup, bats the requested balls by hand, turns on auto-simulation and waits for
 * the end, in that order, as the lineup covers the controls. Waits have a time limit, and one that
 * runs out stores a reason and returns false up through the callers. The lineup can open again
 * during the innings, so both the hand-batted and the simulated part go back to ContinueLineup.
 */
#include "game/autoplay/MatchAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/match/BallDataManager.h"
#include "game/scenes/StadiumScene.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/TeamLineupManager.h"

MatchAutoplay::MatchAutoplay(engine::test::UiDriver& d, Report r)
    : driver(d), report(std::move(r)) {}

// Looked up afresh on each call; null until the stadium is there, which ContinueLineup uses as its
// sign that loading is done.
BallDataManager* MatchAutoplay::Controller() const {
    return engine::FindObjectOfType<BallDataManager>();
}

bool MatchAutoplay::Fail(const std::string& why) {
    failure = why;
    return false;
}

// A ball that stops moving is a fault of the match: the report names the ball and where it stood.
bool MatchAutoplay::Stuck(const BallDataManager& bdm, int ball, const std::string& what) {
    return Fail("ball " + std::to_string(ball) + " " + what + " (stuck at " +
                BallPhaseName(bdm.Phase()) + ")");
}

// Serves the opening lineup and the ones that open between balls. In the latter case the
// controller already exists, so the first wait ends at once.
bool MatchAutoplay::ContinueLineup() {
    if (!driver.RunUntil([this] { return Controller() != nullptr; }, STEP_TIMEOUT_SECONDS))
        return Fail("the stadium never loaded");
    // The coach's card of the first match covers the lineup until its lines are read; a tap
    // that the opening curtain still takes is tried again.
    for (int taps = 0; taps < MAX_TUTORIAL_TAPS; ++taps) {
        // Either widget ends the wait, and the hint is then tested first because the card has to
        // go before continue can be pressed. A failed tap waits half a second, so 20 failed taps
        // add about 10 seconds before giving up.
        bool ready = driver.RunUntil(
            [this] {
                return driver.IsVisible(TutorialOverlayNames::TAP_HINT) ||
                       driver.IsVisible(StadiumSceneNames::LINEUP_CONTINUE);
            },
            STEP_TIMEOUT_SECONDS);
        if (!ready)
            return Fail("the lineup window's continue button never showed");
        if (!driver.IsVisible(TutorialOverlayNames::TAP_HINT))
            break;
        if (!driver.Click(TutorialOverlayNames::CARD))
            driver.RunSeconds(TAP_RETRY_SECONDS);
    }
    if (driver.IsVisible(TutorialOverlayNames::TAP_HINT))
        return Fail("the tutorial card over the lineup never went away");
    // In a window a press can come while the lineup is still settling and go unheard; it is
    // pressed again until the window has gone.
    for (int taps = 0; taps < MAX_TUTORIAL_TAPS; ++taps) {
        if (!driver.IsVisible(StadiumSceneNames::LINEUP_WINDOW))
            return true;
        if (!driver.Click(StadiumSceneNames::LINEUP_CONTINUE))
            return Fail("the lineup window's continue button could not be pressed");
        driver.RunUntil([this] { return !driver.IsVisible(StadiumSceneNames::LINEUP_WINDOW); },
                        TAP_RETRY_SECONDS);
    }
    return Fail("the lineup window stayed open after its continue");
}

// Handles one delivery in two waits: until a shot can be played, then until the ball is over. The
// count is taken before the first wait, so a ball that passes without a shot window satisfies both
// and no shot is played.
bool MatchAutoplay::BatOneBall(BallDataManager& bdm, bool bySwipe) {
    int before = bdm.BallCount();
    bool windowOpen = driver.RunUntil(
        [&] { return bdm.MatchEnded() || bdm.Swipable() || bdm.BallCount() != before; },
        STEP_TIMEOUT_SECONDS);
    if (!windowOpen)
        return Stuck(bdm, before + 1, "never opened the shot window");
    if (bdm.Swipable() && !bdm.LiveButtons().empty()) {
        engine::Button* button = bdm.LiveButtons().front().Get();
        bool played = false;
        if (bySwipe) {
            // A swipe needs a direction, which the button does not give, so the strokes are
            // searched for one whose button is the first live one. If none matches, the ball fails
            // as not played.
            for (BattingStyleData* stroke : bdm.Counters()) {
                if (stroke &&
                    bdm.LiveButtons().front() == bdm.Shots().ButtonFor(stroke->ShotDirection))
                    played = driver.Swipe(DirectionName(stroke->ShotDirection));
            }
            swipedShots += played ? 1 : 0;
        } else if (button) {
            played = driver.Click(button->gameObject()->name());
            manualShots += played ? 1 : 0;
        }
        if (!played)
            return Fail("the live shot could not be played");
    }
    // An open lineup also ends the wait, since it has to be answered before play can go on, even
    // if the count has not moved.
    bool counted = driver.RunUntil(
        [&] {
            return bdm.MatchEnded() || bdm.BallCount() != before ||
                   (bdm.TeamLineupManagerRef && bdm.TeamLineupManagerRef->IsOpen());
        },
        STEP_TIMEOUT_SECONDS);
    if (!counted)
        return Stuck(bdm, before + 1, "never ended");
    if (bdm.TeamLineupManagerRef && bdm.TeamLineupManagerRef->IsOpen() && !bdm.MatchEnded())
        return ContinueLineup();
    return true;
}

bool MatchAutoplay::TurnOnAutoSimulation(BallDataManager& bdm) {
    if (bdm.AutoSimulate_B)
        return true;
    if (!driver.RunUntil([this] { return driver.IsVisible(StadiumSceneNames::AUTO_TOGGLE); },
                         STEP_TIMEOUT_SECONDS))
        return Fail("the auto-simulation switch never showed");
    // The flag is read before each press, so a switch that has turned on is not pressed again.
    for (int taps = 0; taps < MAX_TUTORIAL_TAPS && !bdm.AutoSimulate_B; ++taps) {
        if (!driver.Click(StadiumSceneNames::AUTO_TOGGLE))
            driver.RunSeconds(TAP_RETRY_SECONDS);
    }
    if (!bdm.AutoSimulate_B)
        return Fail("the auto-simulation switch did not turn on");
    return true;
}

bool MatchAutoplay::WaitForEnd(BallDataManager& bdm) {
    double waited = 0;
    while (!bdm.MatchEnded()) {
        if (waited > MATCH_TIMEOUT_SECONDS)
            return Stuck(bdm, bdm.BallCount(), "was bowled and the innings never ended");
        int balls = bdm.BallCount();
        bool moved = driver.RunUntil(
            [&] {
                return bdm.MatchEnded() || bdm.BallCount() != balls ||
                       (bdm.TeamLineupManagerRef && bdm.TeamLineupManagerRef->IsOpen());
            },
            STEP_TIMEOUT_SECONDS);
        // Each round is charged the full 120 seconds however short it was, so the 21600-second
        // limit works as a cap of 181 rounds.
        waited += STEP_TIMEOUT_SECONDS;
        if (!moved)
            return Stuck(bdm, balls + 1, "never ended under auto-simulation");
        // The lineup is left alone once the match has ended; otherwise it is closed here, or the
        // next round would return at once with nothing changed.
        if (!bdm.MatchEnded() && bdm.TeamLineupManagerRef && bdm.TeamLineupManagerRef->IsOpen() &&
            !ContinueLineup())
            return false;
    }
    return true;
}

bool MatchAutoplay::Play(int manualBalls) {
    if (!ContinueLineup())
        return false;
    BallDataManager* bdm = Controller();
    if (!bdm)
        return Fail("the stadium has no match controller");
    engine::Ref<BallDataManager> ref(bdm);
    // Even indexes press a button and odd ones swipe: 3 balls give press, swipe, press, and 0 goes
    // straight to auto-simulation. The reference is tested before each ball because the scene can
    // go away while the driver runs.
    for (int i = 0; i < manualBalls && ref && !ref->MatchEnded(); ++i) {
        if (!BatOneBall(*ref, i % 2 == 1))
            return false;
    }
    if (!ref)
        return Fail("the match scene went away");
    // The hand-batted balls may already have finished the match, and then the switch is not
    // needed.
    if (!ref->MatchEnded() && !TurnOnAutoSimulation(*ref))
        return false;
    if (!WaitForEnd(*ref))
        return false;
    const Innings& innings = ref->CurrentInnings();
    report("innings over: " + std::to_string(innings.Runs()) + "/" +
           std::to_string(innings.Wickets()) + " chasing " + std::to_string(ref->ScoreToChase()) +
           " in " + std::to_string(ref->BallCount()) + " balls, " +
           (ref->LastResult() ? "won" : "lost"));
    return true;
}
