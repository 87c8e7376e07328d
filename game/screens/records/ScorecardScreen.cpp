#include "game/screens/records/ScorecardScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/match/ReplayRequest.h"
#include "game/match/ReplayRules.h"
#include "game/screens/records/ScorecardPictures.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <cstdio>
#include <string>

using engine::GameObject;
using engine::RectDef;

namespace {

// Share of the row's width of each column: the name, how out, then the figures.
constexpr float BATTING_COLUMNS[] = {0.28f, 0.28f, 0.09f, 0.08f, 0.07f, 0.08f, 0.12f};
constexpr float BOWLING_COLUMNS[] = {0.40f, 0.14f, 0.14f, 0.14f, 0.18f};
constexpr float STAND_COLUMNS[] = {0.70f, 0.15f, 0.15f};
// Room for ten wickets' falls in four lines.
constexpr float FALLS_HEIGHT = 110;

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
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
    ShowWatchAgain();
    ShowPage(Page::Batting);
}

void ScorecardScreen::ShowWatchAgain() {
    refusal = ReplayRules::Current().Refusal(card.sheet.replay);
    if (!WatchAgain)
        return;
    WatchAgain->SetInteractable(!refusal);
    if (auto* label = WatchAgain->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->text = refusal ? *refusal : WATCH_AGAIN;
        label->fontSize = refusal ? Theme::TYPE_CAPTION : Theme::TYPE_BUTTON;
    }
}

void ScorecardScreen::Watch() {
    if (refusal)
        return;
    Close();
    ReplayRequest::Play(card.sheet);
}

void ScorecardScreen::Close() {
    if (Root)
        Root->SetActive(false);
}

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
    ClearPage();
    if (!PageArea)
        return;
    switch (page) {
        case Page::Batting:
            Batting();
            break;
        case Page::Bowling:
            Bowling();
            break;
        case Page::Worm:
            ScorecardPictures::Worm(*PageArea, PageSize, card);
            break;
        case Page::Manhattan:
            ScorecardPictures::Manhattan(*PageArea, PageSize, card);
            break;
        case Page::WagonWheel:
            ScorecardPictures::WagonWheel(*PageArea, PageSize, card);
            break;
    }
}

float ScorecardScreen::Row(float y, const std::vector<std::string>& cells, bool heading) {
    const float* shares = cells.size() == std::size(BATTING_COLUMNS)   ? BATTING_COLUMNS
                          : cells.size() == std::size(BOWLING_COLUMNS) ? BOWLING_COLUMNS
                                                                       : STAND_COLUMNS;
    float x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const float width = PageSize.x * shares[i];
        const bool name = i == 0 || (cells.size() == std::size(BATTING_COLUMNS) && i == 1);
        ShellWidgets::Line(PageArea.Get(),
                           "Cell" + std::to_string(static_cast<int>(y)) + "_" + std::to_string(i),
                           RectDef::TopLeft({x, y}, {width - 4, ROW_HEIGHT}), cells[i], TEXT_SIZE,
                           heading ? Theme::GOLD : (i == 0 ? Theme::TEXT : Theme::TEXT_SOFT),
                           heading || i == 0, name ? engine::HAlign::Left : engine::HAlign::Right);
        x += width;
    }
    return y + ROW_HEIGHT;
}

void ScorecardScreen::Batting() {
    float y = Row(0, {"BATTER", "", "R", "B", "4s", "6s", "SR"}, true);
    for (const BatterInnings& b : card.batters)
        y = Row(y,
                {b.name, b.HowOut(), std::to_string(b.runs), std::to_string(b.balls),
                 std::to_string(b.fours), std::to_string(b.sixes), OneDecimal(b.StrikeRate())},
                false);
    y += ROW_HEIGHT / 2;
    ShellWidgets::Line(PageArea.Get(), "Total", RectDef::TopLeft({0, y}, {PageSize.x, ROW_HEIGHT}),
                       "TOTAL  " + Total(card), TEXT_SIZE + 2, Theme::TEXT, true);
    y += ROW_HEIGHT * 1.5f;
    std::string falls = "FALL OF WICKETS  ";
    for (const WicketFall& f : card.falls)
        falls += std::to_string(f.wicket) + "-" + std::to_string(f.runs) + " (" + f.batter + ", " +
                 OversText(f.balls) + ")  ";
    if (card.falls.empty())
        falls += "none";
    ShellWidgets::Caption(PageArea.Get(), "Falls",
                          RectDef::TopLeft({0, y}, {PageSize.x, FALLS_HEIGHT}), falls, TEXT_SIZE,
                          Theme::TEXT_SOFT);
}

void ScorecardScreen::Bowling() {
    float y = Row(0, {"BOWLER", "O", "R", "W", "ECON"}, true);
    for (const BowlerFigures& b : card.bowlers) {
        if (b.balls > 0)
            y = Row(y,
                    {b.name, b.Overs(), std::to_string(b.runs), std::to_string(b.wickets),
                     OneDecimal(b.Economy())},
                    false);
    }
    y = Row(y + ROW_HEIGHT / 2, {"PARTNERSHIPS", "R", "B"}, true);
    for (const Partnership& p : card.partnerships)
        y = Row(y, {p.first + " & " + p.second, std::to_string(p.runs), std::to_string(p.balls)},
                false);
}
