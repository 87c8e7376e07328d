// What the kept matches say together: each season's fixtures and results, the career figures
// of every player who batted, and the club's records.
#pragma once

#include "game/season/Scorecard.h"

#include <string>
#include <vector>

struct CareerFigures {
    static constexpr int FIFTY = 50;
    static constexpr int HUNDRED = 100;

    std::string name;
    int matches = 0;
    int innings = 0;
    int notOuts = 0;
    int runs = 0;
    int balls = 0;
    int highest = 0;
    bool highestNotOut = false;
    int fifties = 0;
    int hundreds = 0;
    int fours = 0;
    int sixes = 0;
    // Runs per dismissal; with no dismissal yet, the runs.
    double Average() const;
    double StrikeRate() const;
    // "54*" for a highest score not out.
    std::string Highest() const;
};

struct ClubRecord {
    std::string title;
    std::string value;
    // Which match it was: "season 2 match 3 v India".
    std::string where;
};

class RecordsBook {
  public:
    explicit RecordsBook(const std::vector<MatchSheet>& matches);

    // In the order they were kept.
    const std::vector<Scorecard>& Cards() const { return cards; }
    // The seasons with a kept match, oldest first.
    std::vector<int> Seasons() const;
    std::vector<const Scorecard*> SeasonCards(int season) const;
    // Most runs first; on a tie, by name.
    std::vector<CareerFigures> Careers() const;
    // The most runs of one season: none when nobody batted in it.
    std::vector<CareerFigures> SeasonRuns(int season) const;
    // Highest total, best chase, most sixes in a match, best partnership; only those any match
    // has set.
    std::vector<ClubRecord> ClubRecords() const;

  private:
    std::vector<CareerFigures> Figures(const std::vector<const Scorecard*>& from) const;

    std::vector<Scorecard> cards;
};

// "season 2 match 3 v India".
std::string WhereText(const Scorecard& card);
