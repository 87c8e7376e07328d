/*
 * Shows the kept matches as three tabbed pages: seasons, careers and club records. Opening builds
 * a RecordsBook from the match sheets, fits the frame to the window and lays out a page. Each page
 * method only queues rows with a height and a drawing callback, and RowPages then lays out the
 * part asked for and reports how many parts there are. The book, season, page, part and fit are
 * shared by all of this, and both book and fit must be set before a page is laid out.
 */
#include "game/screens/records/RecordsScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/season/RecordsFile.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cstdio>
#include <utility>

using engine::GameObject;
using engine::RectDef;

namespace {

// Shares of the page width, one per figure and adding up to 1. On a page 480 wide the name gets
// 0.275 of it, or 132. Widening one column means narrowing another, or the last runs off the page.
constexpr float CAREER_COLUMNS[] = {0.275f, 0.055f, 0.055f, 0.075f, 0.075f, 0.07f,
                                    0.08f,  0.08f,  0.055f, 0.06f,  0.06f,  0.06f};
// A small window's careers in two parts, the player's name in both.
constexpr float FIRST_CAREER_COLUMNS[] = {0.37f, 0.09f, 0.09f, 0.11f, 0.11f, 0.11f, 0.12f};
// Again shares that add up to 1: 0.40 for the name and 0.12 for each of the five remaining
// figures.
constexpr float LATER_CAREER_COLUMNS[] = {0.40f, 0.12f, 0.12f, 0.12f, 0.12f, 0.12f};
constexpr float RECORD_COLUMNS[] = {0.34f, 0.66f};
// Seven fixtures fit the page under the season's name.
constexpr float SEASON_HEIGHT = 56;
constexpr float FIXTURE_HEIGHT = 72;
constexpr float GAP = 6;
constexpr float INSET = 6;

// Rounds to one decimal, so 45.27 becomes "45.3". The text is cut at 31 characters, the most the
// buffer holds.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void RecordsScreen::Open() {
    RecordsFile::Loaded loaded = RecordsFile::InDataFolder().Load();
    Open(std::move(loaded.matches), loaded.notice);
}

// Starts on the last season the book lists, or 0 when it has none. Replacing the book ends the
// life of the old one's scorecards, so the page is laid out afresh before returning.
void RecordsScreen::Open(std::vector<MatchSheet> matches, const std::string& notice) {
    book = std::make_unique<RecordsBook>(matches);
    const std::vector<int> seasons = book->Seasons();
    season = seasons.empty() ? 0 : seasons.back();
    // Written even when there is nothing to say, so that a notice from an earlier opening does not
    // linger.
    if (Notice)
        Notice->text = notice;
    if (Root)
        Root->SetActive(true);
    // Must come before ShowPage, because row heights, text sizes and the page width are all read
    // from the fit.
    fit = Chrome.Arrange(TEXT_SIZE, ROW_HEIGHT, PageSize);
    ShowPage(Page::Seasons);
}

void RecordsScreen::Close() {
    if (Root)
        Root->SetActive(false);
}

// Each row is made inactive before it is destroyed, so it is out of view however long the
// destruction takes.
void RecordsScreen::ClearPage() {
    if (!PageArea)
        return;
    for (const auto& child : PageArea->children()) {
        child->SetActive(false);
        engine::Destroy(child.get());
    }
}

// A part number means something only within its own page, so every change of page or season starts
// again at the first part.
void RecordsScreen::ShowPage(Page shown) {
    page = shown;
    part = 0;
    LayPage();
}

void RecordsScreen::StepPart(int step) {
    part += step;
    LayPage();
}

// Lays the page out again when the window has changed while the screen is open. It calls LayPage
// and not ShowPage, so the reader keeps the page, the season and the part asked for.
void RecordsScreen::Update() {
    if (!Root || !Root->activeSelf() || !Chrome.Stale())
        return;
    fit = Chrome.Arrange(TEXT_SIZE, ROW_HEIGHT, PageSize);
    LayPage();
}

// Rebuilds the page area from the current state. The page's enum value doubles as the tab index,
// so the tabs have to be listed in the order of Page.
void RecordsScreen::LayPage() {
    ClearPage();
    Chrome.MarkTab(static_cast<size_t>(page));
    parts = 1;
    // The part is set aside and zeroed, so both early returns below leave a consistent state of
    // one part, with the first on show. It is put back only once there are rows to divide.
    const int asked = std::exchange(part, 0);
    if (!PageArea || !book)
        return;
    if (book->Cards().empty()) {
        ShellWidgets::CentredLine(
            PageArea.Get(), "Empty",
            RectDef::TopCentre({0, 40}, {fit.pageSize.x, fit.compact ? fit.rowHeight : 40}),
            NO_RECORDS, fit.compact ? fit.textSize : TEXT_SIZE + 2, Theme::TEXT_SOFT, true);
        return;
    }
    RowPages rows;
    if (page == Page::Seasons)
        Seasons(rows);
    else if (page == Page::Careers)
        Careers(rows);
    else
        ClubRecords(rows);
    // The step buttons can be pressed long after this call, so the callback holds a Ref and tests
    // it instead of relying on a bare this.
    engine::Ref<RecordsScreen> self(this);
    part = asked;
    parts = rows.Lay(*PageArea, fit, part, [self](int step) {
        if (self)
            self->StepPart(step);
    });
}

// Moves through the seasons that are kept, not by number: with 1, 2 and 4 kept, a step of 1 from 2
// leads to 4. The index is clamped as a signed long, so stepping back from the first or on from
// the last stays there and simply shows that season's first part.
void RecordsScreen::StepSeason(int step) {
    if (!book)
        return;
    const std::vector<int> seasons = book->Seasons();
    auto at = std::find(seasons.begin(), seasons.end(), season);
    if (at == seasons.end())
        return;
    const long index =
        std::clamp<long>((at - seasons.begin()) + step, 0, static_cast<long>(seasons.size()) - 1);
    season = seasons[static_cast<size_t>(index)];
    ShowPage(Page::Seasons);
}

// Looks the match up by season and number in the current book. Returns false, and shows nothing,
// when there is no book, no scorecard screen or no such match.
bool RecordsScreen::OpenScorecard(int inSeason, int match) {
    if (!book || !Scorecards)
        return false;
    for (const Scorecard* card : book->SeasonCards(inSeason)) {
        if (card->sheet.match == match) {
            Scorecards->Show(*card);
            return true;
        }
    }
    return false;
}

// Opens a scorecard without opening the records themselves. It loads the file anew, so a match
// saved since the last load is found, and replaces the book, but leaves the root, the season and
// the page as they were.
bool RecordsScreen::ShowKeptScorecard(int inSeason, int match) {
    book = std::make_unique<RecordsBook>(RecordsFile::InDataFolder().Load().matches);
    if (OpenScorecard(inSeason, match))
        return true;
    engine::Log::Info("Records: no scorecard was kept for season " + std::to_string(inSeason) +
                      " match " + std::to_string(match));
    return false;
}

// Draws one table row at height y. The shares must hold at least as many entries as there are
// cells, since their length cannot be checked here. With a page width of 480 and a first share of
// 0.275, the next cell starts at 132 and the first is 129 wide, the 3 keeping neighbours apart.
void RecordsScreen::Cells(float y, const std::vector<std::string>& cells, const float* shares,
                          bool heading) {
    float x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const float width = fit.pageSize.x * shares[i];
        ShellWidgets::Line(
            PageArea.Get(), "Cell" + std::to_string(static_cast<int>(y)) + "_" + std::to_string(i),
            RectDef::TopLeft({x, y}, {width - 3, fit.rowHeight}), cells[i], fit.textSize,
            heading ? Theme::GOLD : (i == 0 ? Theme::TEXT : Theme::TEXT_SOFT), heading || i == 0,
            i == 0 ? engine::HAlign::Left : engine::HAlign::Right);
        x += width;
    }
}

// The cells are moved into the callback because the row is drawn later. The shares are kept as a
// bare pointer, so pass a table that outlives the row, like the constants above.
void RecordsScreen::AddCells(RowPages& rows, std::vector<std::string> cells, const float* shares,
                             bool heading) {
    rows.Add(fit.rowHeight, [this, cells = std::move(cells), shares, heading](float y) {
        Cells(y, cells, shares, heading);
    });
}

void RecordsScreen::Seasons(RowPages& rows) {
    rows.Add(fit.compact ? fit.rowHeight + GAP : SEASON_HEIGHT,
             [this](float y) { SeasonHeading(y); });
    // Has to match the height Fixture gives its button. With compact rows of 34 that is 3 * 34 + 2
    // * 6 = 114, and the gap makes the reserved height 120.
    const float height = fit.compact ? 3 * fit.rowHeight + 2 * INSET : FIXTURE_HEIGHT;
    for (const Scorecard* card : book->SeasonCards(season))
        rows.Add(height + GAP, [this, card](float y) { Fixture(y, *card); });
}

// The title gives up 140 of the width: 60 for each portrait button and 10 of space beside each. In
// a compact page the buttons are sized by the row height instead.
void RecordsScreen::SeasonHeading(float y) {
    GameObject* area = PageArea.Get();
    const float line = fit.compact ? fit.rowHeight : 40;
    const float button = fit.compact ? 2 * fit.rowHeight : 60;
    ShellWidgets::CentredLine(area, "Season",
                              RectDef::TopCentre({0, y}, {fit.pageSize.x - 140, line}),
                              "SEASON " + std::to_string(season),
                              fit.compact ? fit.textSize : TEXT_SIZE + 6, Theme::GOLD, true);
    engine::Ref<RecordsScreen> self(this);
    ShellWidgets::PillButton(area, {.name = "Older",
                                    .rect = RectDef::TopLeft({0, y}, {button, line}),
                                    .label = "<",
                                    .style = ButtonStyle::Blue,
                                    .labelSize = fit.compact ? fit.textSize : Theme::TYPE_BUTTON,
                                    .onClick = [self] {
                                        // Stepping clears the page, this button included, so
                                        // nothing after the call should use the row.
                                        if (self)
                                            self->StepSeason(-1);
                                    }});
    ShellWidgets::PillButton(
        area, {.name = "Newer",
               .rect = RectDef::TopLeft({fit.pageSize.x - button, y}, {button, line}),
               .label = ">",
               .style = ButtonStyle::Blue,
               .labelSize = fit.compact ? fit.textSize : Theme::TYPE_BUTTON,
               .onClick = [self] {
                   if (self)
                       self->StepSeason(1);
               }});
}

// Two lines under the portrait; three in a compact page, the top scorer on a line of their own.
void RecordsScreen::Fixture(float y, const Scorecard& card) {
    // The press captures the match and season as numbers and not the card. It then looks them up
    // in whatever book is current, and still works after ShowKeptScorecard has replaced the book.
    const int match = card.sheet.match;
    const int inSeason = season;
    engine::Ref<RecordsScreen> self(this);
    const float height = fit.compact ? 3 * fit.rowHeight + 2 * INSET : FIXTURE_HEIGHT;
    engine::Button* row = ShellWidgets::PillButton(
        PageArea.Get(), {.name = FIXTURE_PREFIX + std::to_string(match),
                         .rect = RectDef::TopLeft({0, y}, {fit.pageSize.x, height}),
                         .label = "",
                         .style = ButtonStyle::Secondary,
                         .onClick = [self, inSeason, match] {
                             if (self)
                                 self->OpenScorecard(inSeason, match);
                         }});
    // Null when the card has no top scorer. The portrait row then leaves out the separator as
    // well, and the compact row keeps an empty third line, so row heights stay equal.
    const BatterInnings* top = card.TopScorer();
    const std::string topText = top ? "top " + top->name + " " + std::to_string(top->runs) : "";
    const std::string heading = "M" + std::to_string(match) + "  v " + card.sheet.opponent + "   " +
                                std::to_string(card.runs) + "/" + std::to_string(card.wickets) +
                                " (" + OversText(card.balls) + ")";
    GameObject* face = row->gameObject();
    if (!fit.compact) {
        // The insets place two strips of 72 - 6 - 36 = 30 one above the other on the button's
        // face.
        ShellWidgets::Line(face, "Fixture", RectDef::Stretch({16, 16, 6, 36}), heading,
                           TEXT_SIZE + 2, Theme::TEXT, true);
        ShellWidgets::Line(face, "Outcome", RectDef::Stretch({16, 16, 36, 6}),
                           card.Result() + (top ? ";  " + topText : std::string()), TEXT_SIZE,
                           Theme::TEXT_SOFT);
        return;
    }
    const float line = fit.rowHeight;
    const char* names[] = {"Fixture", "Outcome", "TopScorer"};
    const std::string texts[] = {heading, card.Result(), topText};
    // With rows of 34 the lines start at 6, 40 and 74 and end at 108, leaving the same inset of 6
    // at the bottom of the 114.
    for (int i = 0; i < 3; ++i)
        ShellWidgets::Line(face, names[i],
                           RectDef::TopLeft({2 * INSET, INSET + line * static_cast<float>(i)},
                                            {fit.pageSize.x - 4 * INSET, line}),
                           texts[i], fit.textSize, i == 0 ? Theme::TEXT : Theme::TEXT_SOFT, i == 0);
}

void RecordsScreen::Careers(RowPages& rows) {
    if (!fit.compact) {
        CareerColumns(rows, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, CAREER_COLUMNS);
        return;
    }
    // Twelve figures do not fit across a small window: the first seven, then the rest.
    CareerColumns(rows, {0, 1, 2, 3, 4, 5, 6}, FIRST_CAREER_COLUMNS);
    rows.Break();
    CareerColumns(rows, {0, 7, 8, 9, 10, 11}, LATER_CAREER_COLUMNS);
}

// Adds a careers table with a choice of the twelve figures. Each column is an index from 0 to 11
// into the full row, and shares needs one entry per column, in the same order.
void RecordsScreen::CareerColumns(RowPages& rows, const std::vector<size_t>& columns,
                                  const float* shares) {
    // Heading and figures both go through this one selection, so they cannot fall out of step.
    // Columns 0 and 7, for example, give PLAYER and SR above a name and a strike rate.
    const auto pick = [&columns](const std::vector<std::string>& all) {
        std::vector<std::string> some;
        for (size_t column : columns)
            some.push_back(all[column]);
        return some;
    };
    std::vector<std::string> heading =
        pick({"PLAYER", "M", "I", "R", "B", "HS", "AVG", "SR", "50", "100", "4s", "6s"});
    rows.Heading(fit.rowHeight,
                 [this, heading, shares](float y) { Cells(y, heading, shares, true); });
    const std::vector<CareerFigures> careers = book->Careers();
    // Takes the first CAREER_ROWS players in the book's order, or fewer if there are fewer. The
    // texts are made here and now, so no row refers to the local list once it is gone.
    for (size_t i = 0; i < careers.size() && i < static_cast<size_t>(CAREER_ROWS); ++i) {
        const CareerFigures& c = careers[i];
        AddCells(
            rows,
            pick({c.name, std::to_string(c.matches), std::to_string(c.innings),
                  std::to_string(c.runs), std::to_string(c.balls), c.Highest(),
                  OneDecimal(c.Average()), OneDecimal(c.StrikeRate()), std::to_string(c.fifties),
                  std::to_string(c.hundreds), std::to_string(c.fours), std::to_string(c.sixes)}),
            shares, false);
    }
}

// Each record takes a gold row for title and value, a plain row for where it was set and an empty
// half row. With rows of 34 that makes 34 + 34 + 17 = 85.
void RecordsScreen::ClubRecords(RowPages& rows) {
    for (const ClubRecord& record : book->ClubRecords()) {
        AddCells(rows, {record.title, record.value}, RECORD_COLUMNS, true);
        AddCells(rows, {"", record.where}, RECORD_COLUMNS, false);
        rows.Add(fit.rowHeight / 2, [](float) {});
    }
    // The closing row counts all the book's cards and seasons, not only those behind the records
    // above it.
    const std::vector<int> seasons = book->Seasons();
    AddCells(rows,
             {"Kept", std::to_string(book->Cards().size()) + " matches over " +
                          std::to_string(seasons.size()) + " seasons"},
             RECORD_COLUMNS, false);
}
