// The balance report: one row per match and per menu visit of a played run, with what the club
// holds, what it earned and what it spent since the row before. Written and read as CSV, so the
// team can chart a run and tests can read one back.
#pragma once

#include <string>
#include <vector>

struct BalanceRow {
    // "match" for a match played, "visit" for the time in the menu before the next one.
    std::string kind;
    int season = 0;
    int match = 0;
    double seconds = 0;
    double money = 0;
    double fans = 0;
    double prize = 0;
    double followers = 0;
    double merchandise = 0;
    double campaigns = 0;
    double spentPlayers = 0;
    double spentBusinesses = 0;
    double spentProducts = 0;
    double spentCampaigns = 0;
    double spentCare = 0;
    double sponsor = 0;
    // What the cheapest business, product or campaign not yet bought costs; 0 when none is left.
    double cheapest = 0;
    double campaignsPerSecond = 0;
    // The price of boosting every player of the XI once, as it stands.
    double careForTeam = 0;

    // A match's own income: its prize and the merchandise it sold.
    double MatchIncome() const { return prize + merchandise; }
};

class BalanceReport {
  public:
    static constexpr const char* MATCH = "match";
    static constexpr const char* VISIT = "visit";

    std::vector<BalanceRow> rows;

    static std::string Header();
    static std::string Line(const BalanceRow& row);
    std::string Csv() const;
    // False, with the reason, when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
    // False, with the line and the reason, when the text is not a report.
    static bool Parse(const std::string& csv, BalanceReport& report, std::string& error);
    static bool Read(const std::string& path, BalanceReport& report, std::string& error);

    // The rows of one kind, in order.
    std::vector<BalanceRow> Rows(const std::string& kind) const;
};
