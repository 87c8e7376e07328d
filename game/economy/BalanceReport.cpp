/*
 * Converts balance rows to CSV text and back, and moves that text to and from disk. Writing builds
 * a fixed header and one line per row; reading demands the same header and then checks each line
 * cell by cell. Both directions reach the numeric fields through Amounts, so one ordering serves
 * them both. Failures return false with a reason in the error string.
 */
#include "game/economy/BalanceReport.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* COLUMNS =
    "kind,season,match,seconds,money,fans,prize,followers,merchandise,campaigns,spent_players,"
    "spent_businesses,spent_products,spent_campaigns,spent_care,sponsor,cheapest,"
    "campaigns_per_second,care_for_team";
// Counts the columns after kind, season and match. Their order in COLUMNS must match Amounts, or
// values land under the wrong heading.
constexpr size_t NUMBER_COLUMNS = 16;

std::array<double*, NUMBER_COLUMNS> Amounts(BalanceRow& row) {
    return {&row.seconds,       &row.money,          &row.fans,
            &row.prize,         &row.followers,      &row.merchandise,
            &row.campaigns,     &row.spentPlayers,   &row.spentBusinesses,
            &row.spentProducts, &row.spentCampaigns, &row.spentCare,
            &row.sponsor,       &row.cheapest,       &row.campaignsPerSecond,
            &row.careForTeam};
}

std::string Number(double value) {
    char text[32];
    // Six significant digits are kept, so 1234567 is written as 1.23457e+06 and reads back as
    // 1234570.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // getline yields no cell after a final comma, so "a,b," would give two cells; the empty third
    // is added here to keep the count true.
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

bool ParseWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole cell must be consumed, so "12x" and an empty cell fail, as does a number too large
    // for an int.
    return ec == std::errc() && ptr == end;
}

// strtod, because from_chars for doubles is missing from some standard libraries.
bool ParseAmount(const std::string& text, double& value) {
    // strtod consumes nothing from empty text, which would pass the end test below as a valid 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Infinity, NaN and overflowing text such as 1e999 parse but are rejected as not finite.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool ParseRow(const std::string& line, BalanceRow& row, std::string& why) {
    const std::vector<std::string> cells = Split(line);
    // The comma expression stores the reason and then returns false. Checking for 19 cells first
    // keeps the indexing below in range.
    if (cells.size() != NUMBER_COLUMNS + 3)
        return why = "has " + std::to_string(cells.size()) + " cells", false;
    row.kind = cells[0];
    if (row.kind != BalanceReport::MATCH && row.kind != BalanceReport::VISIT)
        return why = "has the kind \"" + row.kind + "\"", false;
    if (!ParseWhole(cells[1], row.season) || !ParseWhole(cells[2], row.match))
        return why = "has no season and match", false;
    std::array<double*, NUMBER_COLUMNS> amounts = Amounts(row);
    for (size_t i = 0; i < NUMBER_COLUMNS; ++i) {
        if (!ParseAmount(cells[i + 3], *amounts[i]))
            return why = "has \"" + cells[i + 3] + "\" for an amount", false;
    }
    return true;
}

}  // namespace

std::string BalanceReport::Header() {
    return COLUMNS;
}

std::string BalanceReport::Line(const BalanceRow& row) {
    // Amounts hands out pointers to non-const fields, so it needs a copy of the const row.
    BalanceRow copy = row;
    std::string line =
        row.kind + "," + std::to_string(row.season) + "," + std::to_string(row.match);
    for (double* amount : Amounts(copy))
        line += "," + Number(*amount);
    return line;
}

std::string BalanceReport::Csv() const {
    std::string csv = Header() + "\n";
    for (const BalanceRow& row : rows)
        csv += Line(row) + "\n";
    return csv;
}

bool BalanceReport::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Csv();
    // Closing flushes the buffer, so a write that fails only at that point still shows in the test
    // below.
    out.close();
    if (!out)
        return error = "cannot write the balance report to " + path, false;
    return true;
}

bool BalanceReport::Parse(const std::string& csv, BalanceReport& report, std::string& error) {
    std::stringstream in(csv);
    std::string line;
    if (!std::getline(in, line) || line != Header())
        return error = "the first line is not the balance report's header", false;
    // A wrong header leaves the caller's earlier rows alone, whereas a bad line later leaves the
    // rows read before it. Lines ending in a carriage return fail at the header, as getline keeps
    // that character.
    report.rows.clear();
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty())
            continue;
        BalanceRow row;
        std::string why;
        if (!ParseRow(line, row, why))
            return error = "line " + std::to_string(number) + " " + why, false;
        report.rows.push_back(row);
    }
    return true;
}

bool BalanceReport::Read(const std::string& path, BalanceReport& report, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return error = "cannot read " + path, false;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), report, error);
}

std::vector<BalanceRow> BalanceReport::Rows(const std::string& kind) const {
    std::vector<BalanceRow> found;
    for (const BalanceRow& row : rows) {
        if (row.kind == kind)
            found.push_back(row);
    }
    return found;
}
