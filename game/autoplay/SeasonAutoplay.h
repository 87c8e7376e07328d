// Plays whole seasons through the UI as a returning player would: the season screen, the match,
// the match-over screens, back to the menu, and the sponsor choice and auction at each season's
// end. One line per match, and a last line with the totals and the speed against real time.
#pragma once

#include "engine/ui/test/UiDriver.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class EventManager;
class MatchProgressionRelay;
class Player;

class SeasonAutoplay {
  public:
    // Game seconds any single step may take before the run gives up.
    static constexpr double STEP_TIMEOUT_SECONDS = 120;
    // Presses in a row at one step before the run counts it as stuck.
    static constexpr int MAX_REPEATS = 40;
    // The first balls of each match are batted by hand, the rest auto-simulated.
    static constexpr int MANUAL_BALLS = 6;
    static constexpr int MAX_SCROLL_STEPS = 80;
    static constexpr int MAX_TUTORIAL_BUSINESS_RUNS = 3;
    // Matches beyond a season's own count before the run counts the season as never ending.
    static constexpr int SEASON_MARGIN_MATCHES = 3;

    using Report = std::function<void(const std::string& line)>;
    // Plays the match in the stadium from its arrival until the match-over screen shows; false,
    // with the reason, when it cannot.
    using MatchPlayer = std::function<bool(engine::test::UiDriver& driver, std::string& failure)>;

    SeasonAutoplay(engine::test::UiDriver& driver, Report report,
                   MatchPlayer playMatch = &PlayMatchInStadium);

    // True once `seasons` seasons have had all their matches recorded and the club is back in
    // the menu.
    bool Play(int seasons);
    const std::string& Failure() const { return failure; }
    int SeasonsPlayed() const { return seasonsPlayed; }
    int MatchesPlayed() const { return matchesPlayed; }

    // The stadium's own autoplay: the first over by hand, the rest auto-simulated.
    static bool PlayMatchInStadium(engine::test::UiDriver& driver, std::string& failure);

  private:
    bool Act();
    bool HandleOverlays();
    bool InMenu();
    bool InStadium();
    bool StartNextMatch();
    bool FinishMatch(EventManager& manager);
    bool CareForTeam();
    bool FillTheXI();
    bool ScrollIntoView(engine::GameObject& target);
    bool PressOnCard(const Player& player, const char* button);
    bool LaunchNextBusiness();
    bool SeasonStart();
    bool Press(const std::string& path);
    void ReportMatch(const EventManager& manager);
    // The top scorer and the margin of the match just played; counts its runs to the season's.
    std::string MatchScorecardText();
    void ReportLeadingRunScorer(int season);
    // Fails the run once a season has gone on for more matches than it has, with a margin.
    void CheckTheSeasonEnds(const MatchProgressionRelay& relay);
    bool Fail(const std::string& why);
    void ReportTotals(double gameSeconds, double wallSeconds) const;

    engine::test::UiDriver& driver;
    Report report;
    MatchPlayer playMatch;
    std::string failure;
    std::string step = "waiting for the menu";
    int seasonsWanted = 0;
    int seasonsPlayed = 0;
    int matchesPlayed = 0;
    // Each batter's runs this season, for its leading run scorer.
    std::map<std::string, int> seasonRuns;
    int currentSeason = -1;
    int matchesThisSeason = 0;
    bool matchReported = false;
    bool matchPlayed = false;
    // Whether this season's auction has had its player changed yet.
    bool xiRefreshed = false;
    int repeats = 0;
    int tutorialBusinessRuns = 0;
    bool caredSinceLastMatch = false;
    // A player spends in the menu before each match on what the club can afford.
    bool boughtThisVisit = false;
};
