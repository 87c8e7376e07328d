// Cares for the XI when the season screen refuses a match, through the UI as a player would:
// answers FIX or BOOST, treats the injured and boosts confidence on the team screen with what
// the club can afford, watches the house ad for the rest, and goes back to the home screen.
// Each step is reported as one line; a club that can neither pay nor watch an ad is stuck.
#pragma once

#include "engine/ui/test/UiDriver.h"

#include <functional>
#include <string>

class Player;

class CareAutoplay {
  public:
    // Game seconds a single step may take.
    static constexpr double STEP_TIMEOUT_SECONDS = 30;
    static constexpr double THINKING_SECONDS = 0.4;
    // The start check's share of the XI's highest confidence, in percent.
    static constexpr int CONFIDENCE_NEEDED = 60;
    // Past the start check a boost is still bought while it costs at most this share of the money.
    static constexpr int CHEAP_CARE_SHARE = 50;

    using Report = std::function<void(const std::string& line)>;
    CareAutoplay(engine::test::UiDriver& driver, Report report);

    // With the season screen's refusal on screen. False, with the reason in Failure(), when the
    // XI could not be made fit to play.
    bool CareForRefusedStart();
    const std::string& Failure() const { return failure; }

    // Whether the XI passes the start check now.
    static bool HasGraveInjury();
    static bool ConfidentEnough();
    static bool IsCheap(const Player& player);

  private:
    bool AnswerRefusal();
    bool TreatInjuries();
    bool BoostConfidence();
    bool BuyCare(engine::GameObject& card, const char* button, const std::string& what);
    bool WatchAd(const char* button, const std::string& what);
    bool CloseDialog();
    bool BackToHome();
    bool Press(engine::GameObject& target);
    bool PressPath(const std::string& path);
    bool ScrollIntoView(engine::GameObject& target);
    bool Stuck(const std::string& why);
    std::string Money() const;
    void Say(const std::string& line) const { report(line); }

    engine::test::UiDriver& driver;
    Report report;
    std::string failure;
};
