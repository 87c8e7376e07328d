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

using engine::GameObject;
using engine::RectDef;

namespace {

constexpr float CAREER_COLUMNS[] = {0.275f, 0.055f, 0.055f, 0.075f, 0.075f, 0.07f,
                                    0.08f,  0.08f,  0.055f, 0.06f,  0.06f,  0.06f};
constexpr float RECORD_COLUMNS[] = {0.34f, 0.66f};
// Seven fixtures fit the page under the season's name.
constexpr float FIXTURE_HEIGHT = 72;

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

void RecordsScreen::Open(std::vector<MatchSheet> matches, const std::string& notice) {
    book = std::make_unique<RecordsBook>(matches);
    const std::vector<int> seasons = book->Seasons();
    season = seasons.empty() ? 0 : seasons.back();
    if (Notice)
        Notice->text = notice;
    if (Root)
        Root->SetActive(true);
    ShowPage(Page::Seasons);
}

void RecordsScreen::Close() {
    if (Root)
        Root->SetActive(false);
}

void RecordsScreen::ClearPage() {
    if (!PageArea)
        return;
    for (const auto& child : PageArea->children()) {
        child->SetActive(false);
        engine::Destroy(child.get());
    }
}

void RecordsScreen::ShowPage(Page shown) {
    page = shown;
    ClearPage();
    if (!PageArea || !book)
        return;
    if (book->Cards().empty()) {
        ShellWidgets::CentredLine(PageArea.Get(), "Empty",
                                  RectDef::TopCentre({0, 40}, {PageSize.x, 40}), NO_RECORDS,
                                  TEXT_SIZE + 2, Theme::TEXT_SOFT, true);
        return;
    }
    if (page == Page::Seasons)
        Seasons();
    else if (page == Page::Careers)
        Careers();
    else
        ClubRecords();
}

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

bool RecordsScreen::ShowKeptScorecard(int inSeason, int match) {
    book = std::make_unique<RecordsBook>(RecordsFile::InDataFolder().Load().matches);
    if (OpenScorecard(inSeason, match))
        return true;
    engine::Log::Info("Records: no scorecard was kept for season " + std::to_string(inSeason) +
                      " match " + std::to_string(match));
    return false;
}

float RecordsScreen::Cells(float y, const std::vector<std::string>& cells, const float* shares,
                           bool heading) {
    float x = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const float width = PageSize.x * shares[i];
        ShellWidgets::Line(
            PageArea.Get(), "Cell" + std::to_string(static_cast<int>(y)) + "_" + std::to_string(i),
            RectDef::TopLeft({x, y}, {width - 3, ROW_HEIGHT}), cells[i], TEXT_SIZE,
            heading ? Theme::GOLD : (i == 0 ? Theme::TEXT : Theme::TEXT_SOFT), heading || i == 0,
            i == 0 ? engine::HAlign::Left : engine::HAlign::Right);
        x += width;
    }
    return y + ROW_HEIGHT;
}

void RecordsScreen::Seasons() {
    GameObject* area = PageArea.Get();
    ShellWidgets::CentredLine(area, "Season", RectDef::TopCentre({0, 0}, {PageSize.x - 140, 40}),
                              "SEASON " + std::to_string(season), TEXT_SIZE + 6, Theme::GOLD, true);
    engine::Ref<RecordsScreen> self(this);
    ShellWidgets::PillButton(area, {.name = "Older",
                                    .rect = RectDef::TopLeft({0, 0}, {60, 40}),
                                    .label = "<",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [self] {
                                        if (self)
                                            self->StepSeason(-1);
                                    }});
    ShellWidgets::PillButton(area, {.name = "Newer",
                                    .rect = RectDef::TopLeft({PageSize.x - 60, 0}, {60, 40}),
                                    .label = ">",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [self] {
                                        if (self)
                                            self->StepSeason(1);
                                    }});
    float y = 56;
    for (const Scorecard* card : book->SeasonCards(season)) {
        const int match = card->sheet.match;
        const int inSeason = season;
        engine::Button* row = ShellWidgets::PillButton(
            area, {.name = FIXTURE_PREFIX + std::to_string(match),
                   .rect = RectDef::TopLeft({0, y}, {PageSize.x, FIXTURE_HEIGHT}),
                   .label = "",
                   .style = ButtonStyle::Secondary,
                   .onClick = [self, inSeason, match] {
                       if (self)
                           self->OpenScorecard(inSeason, match);
                   }});
        const BatterInnings* top = card->TopScorer();
        ShellWidgets::Line(row->gameObject(), "Fixture", RectDef::Stretch({16, 16, 6, 36}),
                           "M" + std::to_string(match) + "  v " + card->sheet.opponent + "   " +
                               std::to_string(card->runs) + "/" + std::to_string(card->wickets) +
                               " (" + OversText(card->balls) + ")",
                           TEXT_SIZE + 2, Theme::TEXT, true);
        ShellWidgets::Line(
            row->gameObject(), "Outcome", RectDef::Stretch({16, 16, 36, 6}),
            card->Result() +
                (top ? ";  top " + top->name + " " + std::to_string(top->runs) : std::string()),
            TEXT_SIZE, Theme::TEXT_SOFT);
        y += FIXTURE_HEIGHT + 6;
    }
}

void RecordsScreen::Careers() {
    float y = Cells(0, {"PLAYER", "M", "I", "R", "B", "HS", "AVG", "SR", "50", "100", "4s", "6s"},
                    CAREER_COLUMNS, true);
    const std::vector<CareerFigures> careers = book->Careers();
    for (size_t i = 0; i < careers.size() && i < static_cast<size_t>(CAREER_ROWS); ++i) {
        const CareerFigures& c = careers[i];
        y = Cells(y,
                  {c.name, std::to_string(c.matches), std::to_string(c.innings),
                   std::to_string(c.runs), std::to_string(c.balls), c.Highest(),
                   OneDecimal(c.Average()), OneDecimal(c.StrikeRate()), std::to_string(c.fifties),
                   std::to_string(c.hundreds), std::to_string(c.fours), std::to_string(c.sixes)},
                  CAREER_COLUMNS, false);
    }
}

void RecordsScreen::ClubRecords() {
    float y = 0;
    for (const ClubRecord& record : book->ClubRecords()) {
        y = Cells(y, {record.title, record.value}, RECORD_COLUMNS, true);
        y = Cells(y, {"", record.where}, RECORD_COLUMNS, false) + ROW_HEIGHT / 2;
    }
    const std::vector<int> seasons = book->Seasons();
    Cells(y,
          {"Kept", std::to_string(book->Cards().size()) + " matches over " +
                       std::to_string(seasons.size()) + " seasons"},
          RECORD_COLUMNS, false);
}
