/*
 * Shows a single scorecard as batting and bowling tables or as one of three pictures, and offers
 * to watch the match again. Show copies the card, finds out whether its replay is refused,
 * arranges the screen and opens the batting page. The arranging fills `fit`, which the button and
 * the pages read, so it comes before both there and in Update. Each change of page, part or window
 * goes through LayPage, which clears the area and builds it afresh from the copied card.
 */
#include "game/screens/records/ScorecardScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/match/ReplayRequest.h"
#include "game/match/ReplayRules.h"
#include "game/screens/records/ScorecardPictures.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

using engine::GameObject;
using engine::RectDef;

namespace {

// Share of the row's width of each column: the name, how out, then the figures.
constexpr float BATTING_COLUMNS[] = {0.28f, 0.28f, 0.09f, 0.08f, 0.07f, 0.08f, 0.12f};
// A wide page gives how out more room.
constexpr float WIDE_BATTING_COLUMNS[] = {0.29f, 0.25f, 0.10f, 0.095f, 0.065f, 0.065f, 0.135f};
// Room between a compact page's cells, as wide as a pixel would be under the portrait.
constexpr float WIDE_CELL_GAP = 16;
// Each table's shares add up to 1. Row tells the tables apart by their number of columns (seven,
// five or three), so two tables with the same count would get the same widths.
constexpr float BOWLING_COLUMNS[] = {0.40f, 0.14f, 0.14f, 0.14f, 0.18f};
constexpr float STAND_COLUMNS[] = {0.70f, 0.15f, 0.15f};
// Room for ten wickets' falls in four lines.
constexpr float FALLS_HEIGHT = 110;
// Falls to a row of a compact page.
constexpr size_t FALLS_A_ROW = 2;

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Fall(const WicketFall& f) {
    return std::to_string(f.wicket) + "-" + std::to_string(f.runs) + " (" + f.batter + ", " +
           OversText(f.balls) + ")";
}

std::string Total(const Scorecard& card) {
    return std::to_string(card.runs) + "/" + std::to_string(card.wickets) + " (" +
           OversText(card.balls) + " overs)";
}

}  // namespace

void ScorecardScreen::Show(const Scorecard& shown) {
    card = shown;
    if (Title)
        Title->text = card.sheet.club + " v " + card.sheet.opponent + " - season " +
                      std::to_string(card.sheet.season) + ", match " +
                      std::to_string(card.sheet.match);
    if (Result)
        Result->text =
            Total(card) + ", target " + std::to_string(card.sheet.target) + ": " + card.Result();
    if (Root)
        Root->SetActive(true);
    // Settled before Arrange, which makes the buttons tall when there is a refusal to print. The
    // answer is kept for the button, for Watch and for later changes of the window.
    refusal = ReplayRules::Current().Refusal(card.sheet.replay);
    Arrange();
    ShowWatchAgain();
    ShowPage(Page::Batting);
}

// A refusal is a sentence: its button takes two lines.
void ScorecardScreen::Arrange() {
    Chrome.tallButtons = refusal && WatchAgain;
    fit = Chrome.Arrange(TEXT_SIZE, ROW_HEIGHT, PageSize);
}

void ScorecardScreen::Update() {
    if (!IsOpen() || !Chrome.Stale())
        return;
    // The page and its part are left as they are, so a resize keeps the reader's place. If the new
    // layout has fewer parts, Lay brings the part back into range.
    Arrange();
    ShowWatchAgain();
    LayPage();
}

void ScorecardScreen::ShowWatchAgain() {
    if (!WatchAgain)
        return;
    WatchAgain->SetInteractable(!refusal);
    if (auto* label = WatchAgain->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->text = refusal ? *refusal : WATCH_AGAIN;
        label->fontSize = refusal ? Theme::TYPE_CAPTION : Theme::TYPE_BUTTON;
        // The refusal wraps just in a compact window, where the label is also raised to the page's
        // text size if it would be smaller.
        label->wrap = refusal && fit.compact;
        if (fit.compact)
            label->fontSize = std::max(label->fontSize, fit.textSize);
    }
}

void ScorecardScreen::Watch() {
    if (refusal)
        return;
    // Closing just hides the root, so the card is still there to be played from.
    Close();
    ReplayRequest::Play(card.sheet);
}

void ScorecardScreen::Close() {
    if (Root)
        Root->SetActive(false);
}

// A screen without a root counts as closed, which keeps Update from laying it out.
bool ScorecardScreen::IsOpen() const {
    return Root && Root->activeSelf();
}

void ScorecardScreen::ClearPage() {
    if (!PageArea)
        return;
    for (const auto& child : PageArea->children()) {
        child->SetActive(false);
        engine::Destroy(child.get());
    }
}

void ScorecardScreen::ShowPage(Page shown) {
    page = shown;
    part = 0;
    LayPage();
}

void ScorecardScreen::StepPart(int step) {
    // This may run one past either end; Lay clamps it and the result is written back.
    part += step;
    LayPage();
}

void ScorecardScreen::LayPage() {
    ClearPage();
    // The page's number is its tab's index, so the order of the Page values has to match the order
    // of the tabs.
    Chrome.MarkTab(static_cast<size_t>(page));
    parts = 1;
    // Pictures have a single part, so `part` is left at 0 when one is drawn or there is no page
    // area. For a table the part asked for is put back below.
    const int asked = std::exchange(part, 0);
    if (!PageArea)
        return;
    const Page tables = page;
    if (tables != Page::Batting && tables != Page::Bowling) {
        // In a compact window this brings the pictures' labels to the size of the tables' text.
        const float scale = fit.compact ? fit.textSize / ScorecardPictures::LABEL_SIZE : 1.0f;
        const engine::Vec2 size = fit.PicturesSize();
        if (page == Page::Worm)
            ScorecardPictures::Worm(*PageArea, size, card, scale);
        else if (page == Page::Manhattan)
            ScorecardPictures::Manhattan(*PageArea, size, card, scale);
        else
            ScorecardPictures::WagonWheel(*PageArea, size, card, scale);
        return;
    }
    RowPages rows;
    if (page == Page::Batting)
        Batting(rows);
    else
        Bowling(rows);
    // The step buttons hold this callback after LayPage returns, so it checks that the screen
    // still exists before stepping.
    engine::Ref<ScorecardScreen> self(this);
    part = asked;
    parts = rows.Lay(*PageArea, fit, part, [self](int step) {
        if (self)
            self->StepPart(step);
    });
}

void ScorecardScreen::Row(float y, const std::vector<std::string>& cells, bool heading) {
    const bool batting = cells.size() == std::size(BATTING_COLUMNS);
    const float* shares = batting ? (fit.compact ? WIDE_BATTING_COLUMNS : BATTING_COLUMNS)
                          : cells.size() == std::size(BOWLING_COLUMNS) ? BOWLING_COLUMNS
                                                                       : STAND_COLUMNS;
    float x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // On a page 480 wide under the portrait, the batting runs column starts at 268.8, after
        // shares of 0.28 twice, and is 43.2 wide, of which 4 is left as a gap.
        const float width = fit.pageSize.x * shares[i];
        // Names and the batting table's how out read from the left; figures line up on the right.
        const bool name = i == 0 || (batting && i == 1);
        ShellWidgets::Line(
            PageArea.Get(), "Cell" + std::to_string(static_cast<int>(y)) + "_" + std::to_string(i),
            RectDef::TopLeft({x, y}, {width - (fit.compact ? WIDE_CELL_GAP : 4), fit.rowHeight}),
            cells[i], fit.textSize,
            heading ? Theme::GOLD : (i == 0 ? Theme::TEXT : Theme::TEXT_SOFT),
            heading || (i == 0 && !fit.compact),
            name ? engine::HAlign::Left : engine::HAlign::Right);
        x += width;
    }
}

void ScorecardScreen::AddRow(RowPages& rows, std::vector<std::string> cells, bool heading) {
    // The cells move into the callback because it runs later, inside Lay, when the caller's list
    // is gone. A heading's callback may run for several pages, so it must leave its cells
    // unchanged.
    RowPages::Place place = [this, cells = std::move(cells), heading](float y) {
        Row(y, cells, heading);
    };
    if (heading)
        rows.Heading(fit.rowHeight, std::move(place));
    else
        rows.Add(fit.rowHeight, std::move(place));
}

void ScorecardScreen::Batting(RowPages& rows) {
    AddRow(rows, {"BATTER", "", "R", "B", "4s", "6s", "SR"}, true);
    for (const BatterInnings& b : card.batters)
        AddRow(rows,
               {b.name, b.HowOut(), std::to_string(b.runs), std::to_string(b.balls),
                std::to_string(b.fours), std::to_string(b.sixes), OneDecimal(b.StrikeRate())},
               false);
    const float row = fit.rowHeight;
    // The total takes two rows of height and is drawn half a row down, which leaves half a row
    // free above and below it.
    rows.Add(row * 2, [this, row](float y) {
        ShellWidgets::Line(PageArea.Get(), "Total",
                           RectDef::TopLeft({0, y + row / 2}, {fit.pageSize.x, row}),
                           "TOTAL  " + Total(card), fit.textSize + 2, Theme::TEXT, true);
    });
    Falls(rows);
}

// Under the portrait one wrapped caption; in a compact page a heading and rows of a few falls.
void ScorecardScreen::Falls(RowPages& rows) {
    if (!fit.compact || card.falls.empty()) {
        std::string falls = "FALL OF WICKETS  ";
        for (const WicketFall& f : card.falls)
            falls += Fall(f) + "  ";
        if (card.falls.empty())
            falls += "none";
        // In a compact page this is reached just when no wicket fell, and one row is enough for
        // "none".
        const float height = fit.compact ? fit.rowHeight : FALLS_HEIGHT;
        rows.Add(height, [this, falls, height](float y) {
            ShellWidgets::Caption(PageArea.Get(), "Falls",
                                  RectDef::TopLeft({0, y}, {fit.pageSize.x, height}), falls,
                                  fit.textSize, Theme::TEXT_SOFT);
        });
        return;
    }
    // The two empty cells make three columns, so Row gives the heading the wide first column of
    // the partnerships table.
    AddRow(rows, {"FALL OF WICKETS", "", ""}, true);
    // Five falls make three rows, of two, two and one, named by their first fall: Falls0, Falls2
    // and Falls4.
    for (size_t i = 0; i < card.falls.size(); i += FALLS_A_ROW) {
        std::string line;
        for (size_t j = i; j < card.falls.size() && j < i + FALLS_A_ROW; ++j)
            line += (j > i ? "    " : "") + Fall(card.falls[j]);
        rows.Add(fit.rowHeight, [this, line, i](float y) {
            ShellWidgets::Line(PageArea.Get(), "Falls" + std::to_string(i),
                               RectDef::TopLeft({0, y}, {fit.pageSize.x, fit.rowHeight}), line,
                               fit.textSize, Theme::TEXT_SOFT);
        });
    }
}

void ScorecardScreen::Bowling(RowPages& rows) {
    AddRow(rows, {"BOWLER", "O", "R", "W", "ECON"}, true);
    for (const BowlerFigures& b : card.bowlers) {
        // A bowler who has not bowled a ball is left out of the table.
        if (b.balls > 0)
            AddRow(rows,
                   {b.name, b.Overs(), std::to_string(b.runs), std::to_string(b.wickets),
                    OneDecimal(b.Economy())},
                   false);
    }
    // An empty row that just takes up height, to part the two tables.
    rows.Add(fit.rowHeight / 2, [](float) {});
    // This heading takes over from the bowlers' one, so partnerships that run on to a further page
    // have their own heading repeated there.
    AddRow(rows, {"PARTNERSHIPS", "R", "B"}, true);
    for (const Partnership& p : card.partnerships)
        AddRow(rows, {p.first + " & " + p.second, std::to_string(p.runs), std::to_string(p.balls)},
               false);
}
