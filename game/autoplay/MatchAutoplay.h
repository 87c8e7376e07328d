// Plays one match through the UI from the batting lineup window to the end of the innings: the
// first balls batted by hand (alternately a press of a live direction button and a swipe in a
// live direction), the rest with auto-simulation on. Never waits for ever: a stuck state fails
// naming what it waited on.
#pragma once

#include "engine/ui/test/UiDriver.h"

#include <functional>
#include <string>

class BallDataManager;

class MatchAutoplay {
  public:
    // Game seconds one wait may take.
    static constexpr double STEP_TIMEOUT_SECONDS = 120;
    // Game seconds the whole innings may take.
    static constexpr double MATCH_TIMEOUT_SECONDS = 6 * 3600;
    static constexpr int MAX_TUTORIAL_TAPS = 20;
    static constexpr double TAP_RETRY_SECONDS = 0.5;

    using Report = std::function<void(const std::string& line)>;
    MatchAutoplay(engine::test::UiDriver& driver, Report report);

    // True once the innings is over; `manualBalls` balls are batted by hand first.
    bool Play(int manualBalls);
    const std::string& Failure() const { return failure; }
    int ManualShots() const { return manualShots; }
    int SwipedShots() const { return swipedShots; }
    // Waits for the stadium, reads the coach's card away and presses the lineup's continue.
    bool ContinueLineup();
    // Presses AUTO until auto-simulation is on: in a window the lineup may still be closing over
    // the switch for a moment after its continue.
    bool TurnOnAutoSimulation(BallDataManager& bdm);

  private:
    bool BatOneBall(BallDataManager& bdm, bool bySwipe);
    bool WaitForEnd(BallDataManager& bdm);
    bool Fail(const std::string& why);
    bool Stuck(const BallDataManager& bdm, int ball, const std::string& what);
    BallDataManager* Controller() const;

    engine::test::UiDriver& driver;
    Report report;
    std::string failure;
    int manualShots = 0;
    int swipedShots = 0;
};
