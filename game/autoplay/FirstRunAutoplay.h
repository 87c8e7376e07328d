// Plays the first run through the UI as a new player would: a nation drawn at random, the first
// sponsor the club qualifies for, the cheapest players until the XI is full, the practice nets,
// and back to the menu. Each step is reported as one line.
#pragma once

#include "engine/ui/test/UiDriver.h"
#include "game/roster/RosterTypes.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

class Player;
class Team;

class FirstRunAutoplay {
  public:
    // Game seconds any single step may take before the run gives up.
    static constexpr double STEP_TIMEOUT_SECONDS = 60;
    static constexpr double FIRST_RUN_TIMEOUT_SECONDS = 900;
    static constexpr double THINKING_SECONDS = 0.6;

    using Report = std::function<void(const std::string& line)>;
    FirstRunAutoplay(engine::test::UiDriver& driver, Report report);

    // True once the club is back in the menu after the practice nets.
    bool Play();
    // Plays on until `stop` holds (checked between presses); false on a failure or timeout.
    bool PlayUntil(const std::function<bool()>& stop);
    const std::string& Failure() const { return failure; }

  private:
    bool Act();
    bool HandleOverlays();
    bool ChooseNation();
    bool ChooseSponsor();
    bool BuyNextPlayer();
    // Bats the over in the nets as the coach asks (a live button in the shot window, AUTO when
    // it is offered), then leaves.
    bool Practise();
    bool LeavePractice();
    void ReportPurchases(const Team& team);
    bool Press(const std::string& path);
    bool ClickDescendant(const std::string& cardPath, const std::string& childName);
    bool ScrollIntoView(engine::GameObject& target);
    Player* CheapestAffordablePlayer() const;
    bool Fail(const std::string& why);
    std::string VisibleTexts() const;
    void Say(const std::string& line) const { report(line); }

    engine::test::UiDriver& driver;
    Report report;
    std::string failure;
    std::optional<Nationality> nation;
    std::string sponsorName;
    std::set<const Player*> known;
    bool nationReported = false;
    bool sponsorReported = false;
    bool auctionSeen = false;
    bool practised = false;
    bool finished = false;
};
