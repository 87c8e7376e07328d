#include "game/scenes/MatchOverChrome.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = MatchOverScreenNames;

namespace {

constexpr float MARGIN = 10;
constexpr float GAP = 8;
constexpr const char* MATCH_OVER = "MatchOverScreen/MATCH OVERCard";
constexpr const char* SOLD = "EarningsBreakdown/MERCHANDISE SOLDCard";
constexpr const char* REWARD = "CollectPopUp/YOUR REWARDCard";
constexpr const char* REPORT = "TeamReport/TEAM REPORTCard";
constexpr const char* SEASON_OVER = "SeasonOverScreen/SEASON COMPLETE!Card";
constexpr const char* CARDS[] = {MATCH_OVER, SOLD, REWARD, REPORT, SEASON_OVER};
// The size the rows' labels take inside an enlarged list, in the rows' own units: a summary
// row has room for a large one, the rows of sales and of the team report for less.
constexpr float SUMMARY_TEXT = 29;
// The result's side of the card; the summary's names take the rest.
constexpr float RESULT_SHARE = 0.35f;
// A sale's row keeps its own sizes, its earnings on two lines.
constexpr float SOLD_TEXT = 20;
// A sale's row in a small window, in its own units: the name and units over the bar on the left,
// the earnings on the right below them.
constexpr float SOLD_ROW_HEIGHT = 150;
constexpr float SOLD_LINE = 28;
constexpr float SOLD_TEXT_LEFT = 92;
constexpr float SOLD_TEXT_WIDTH = 356;
constexpr float SOLD_BAR_WIDTH = 120;
constexpr float SOLD_REVENUE_WIDTH = 330;
// A player's full name beside his stars.
constexpr float REPORT_TEXT = 21;
// Widths and heights in label sizes and lines: what their words need.
constexpr float BUTTON_WIDTH = 7;
constexpr float WIDE_BUTTON_WIDTH = 8.5f;
constexpr float SCORE_LINES = 4;
constexpr float TOTAL_LINES = 1.5f;
constexpr float NOTICE_LINES = 3;
constexpr float BUTTON_LINES = 1.2f;
constexpr float ICON_SCALE = 1.3f;
// Right of the enlarged icon.
constexpr float TOTAL_TEXT_LEFT = 110;

std::string Path(const char* card, const char* part) {
    return std::string(card) + "/" + part;
}

// A part of the money's or the fans' row of the reward.
std::string TotalPath(const char* total, const char* part) {
    return std::string(REWARD) + "/" + total + "Row/" + part;
}

void Place(GameObject* part, const RectDef& rect) {
    if (part)
        engine::UiFactory::Place(*part, rect);
}

}  // namespace

MatchOverChrome* MatchOverChrome::Attach(engine::Canvas& canvas) {
    canvas.spansWindow = true;
    return canvas.gameObject()->AddComponent<MatchOverChrome>();
}

GameObject* MatchOverChrome::Part(const char* path) const {
    return gameObject()->Find(path);
}

std::vector<Ref<GameObject>> MatchOverChrome::Parts() const {
    std::vector<Ref<GameObject>> parts;
    for (const char* total : {Names::MONEY_TOTAL, Names::FANS_TOTAL}) {
        parts.emplace_back(Part(TotalPath(total, "Icon").c_str()));
        parts.emplace_back(Part(TotalPath(total, total).c_str()));
    }
    for (const char* card : CARDS) {
        GameObject* object = Part(card);
        if (!object)
            continue;
        parts.emplace_back(object);
        for (size_t i = 0; i < object->childCount(); ++i)
            parts.emplace_back(object->GetChild(i));
    }
    return parts;
}

void MatchOverChrome::Update() {
    if (asBuilt.Stale()) {
        Arrange();
        return;
    }
    if (!compact)
        return;
    if (RowsChanged())
        SeeRows();
    // The screens set some labels' sizes as they fill them in.
    asBuilt.Grow(asBuilt.TextSize());
}

void MatchOverChrome::Arrange() {
    engine::UiSystem::Instance().FindSpanning();
    asBuilt.Keep(*gameObject(), Parts());
    asBuilt.Restore();
    for (const KeptHeight& kept : rowHeights) {
        if (kept.element)
            kept.element->preferredHeight = kept.height;
    }
    rowHeights.clear();
    compact = asBuilt.Compact(Theme::TYPE_CAPTION);
    if (!compact)
        return;
    const float line = asBuilt.RowHeight();
    for (const char* card : CARDS)
        Place(Part(card), RectDef::Stretch({MARGIN, MARGIN, MARGIN, MARGIN}));
    for (const char* card : CARDS)
        Place(Part(Path(card, "Title").c_str()),
              RectDef::TopCentre({0, GAP}, {asBuilt.Width() - 4 * MARGIN, line}));
    MatchOverCard(line);
    SoldCard(line);
    RewardCard(line);
    ReportCard(line);
    SeasonOverCard(line);
    SeeRows();
    asBuilt.Grow(asBuilt.TextSize());
}

// The result and the score on the left, the summary on the right, SCORECARD and NEXT under them.
void MatchOverChrome::MatchOverCard(float line) {
    const float inner = asBuilt.Width() - 4 * MARGIN;
    const float column = std::floor((inner - GAP) * RESULT_SHARE);
    const float top = GAP + line + GAP;
    Place(Part(Path(MATCH_OVER, Names::RESULT).c_str()),
          RectDef::TopLeft({MARGIN, top}, {column, line}));
    Place(Part(Path(MATCH_OVER, Names::SCORE).c_str()),
          RectDef::TopLeft({MARGIN, top + line + GAP}, {column, SCORE_LINES * line}));
    const float button = std::ceil(BUTTON_LINES * line);
    const float bottom = engine::UI_HEIGHT - 2 * MARGIN - GAP - button;
    const float width = WIDE_BUTTON_WIDTH * asBuilt.TextSize();
    Place(Part(Path(MATCH_OVER, Names::SCORECARD).c_str()),
          RectDef::TopCentre({-(width + GAP) / 2, bottom}, {width, button}));
    Place(Part(Path(MATCH_OVER, Names::NEXT).c_str()),
          RectDef::TopCentre({(width + GAP) / 2, bottom}, {width, button}));
    EnlargedList(Path(MATCH_OVER, Names::SUMMARY).c_str(),
                 {MARGIN + column + GAP, top, inner - column - GAP, bottom - GAP - top},
                 std::max(1.0f, asBuilt.TextSize() / SUMMARY_TEXT));
}

// The sales over COLLECT, or the line that nothing sold.
void MatchOverChrome::SoldCard(float line) {
    const float inner = asBuilt.Width() - 4 * MARGIN;
    const float button = std::ceil(BUTTON_LINES * line);
    const float bottom = engine::UI_HEIGHT - 2 * MARGIN - GAP - button;
    const float top = GAP + line + GAP;
    EnlargedList(Path(SOLD, Names::SOLD_LIST).c_str(), {MARGIN, top, inner, bottom - GAP - top},
                 std::max(1.0f, asBuilt.TextSize() / SOLD_TEXT));
    Place(Part(Path(SOLD, Names::NOTHING_SOLD).c_str()),
          RectDef::TopCentre({0, top + line}, {inner, SCORE_LINES * line}));
    Place(Part(Path(SOLD, Names::COLLECT).c_str()),
          RectDef::TopCentre({0, bottom}, {BUTTON_WIDTH * asBuilt.TextSize(), button}));
}

// The money and the fans side by side, what the club and the bank now hold under them, and the
// buttons at the bottom.
void MatchOverChrome::RewardCard(float line) {
    const float inner = asBuilt.Width() - 4 * MARGIN;
    const float half = (inner - GAP) / 2;
    float y = GAP + line + 2 * GAP;
    const float total = std::ceil(TOTAL_LINES * line);
    float x = MARGIN;
    for (const char* name : {Names::MONEY_TOTAL, Names::FANS_TOTAL}) {
        Place(Part(Path(REWARD, (std::string(name) + "Row").c_str()).c_str()),
              RectDef::TopLeft({x, y}, {half, total}));
        // The icon's glyph is a label too.
        asBuilt.Enlarge(Ref<GameObject>(Part(TotalPath(name, "Icon").c_str())), ICON_SCALE);
        Place(Part(TotalPath(name, name).c_str()),
              RectDef::Stretch({TOTAL_TEXT_LEFT, GAP, GAP, GAP}));
        x += half + GAP;
    }
    y += total + 2 * GAP;
    Place(Part(Path(REWARD, "MoneyAfterSales").c_str()), RectDef::TopCentre({0, y}, {inner, line}));
    y += line + GAP;
    Place(Part(Path(REWARD, Names::BANK_SHARE).c_str()), RectDef::TopCentre({0, y}, {inner, line}));
    const float button = std::ceil(BUTTON_LINES * line);
    const float width = WIDE_BUTTON_WIDTH * asBuilt.TextSize();
    const float bottom = engine::UI_HEIGHT - 2 * MARGIN - GAP - button;
    Place(Part(Path(REWARD, Names::DOUBLE).c_str()),
          RectDef::TopCentre({-(width + GAP) / 2, bottom}, {width, button}));
    Place(Part(Path(REWARD, Names::COLLECT_CONTINUE).c_str()),
          RectDef::TopCentre({(width + GAP) / 2, bottom}, {width, button}));
}

// The players' cards over one line of MENU, ADVERTISE and WATCH AGAIN (or the tutorial's
// CONTINUE alone).
void MatchOverChrome::ReportCard(float line) {
    const float inner = asBuilt.Width() - 4 * MARGIN;
    const float text = asBuilt.TextSize();
    const float button = std::ceil(BUTTON_LINES * line);
    const float bottom = engine::UI_HEIGHT - 2 * MARGIN - GAP - button;
    const float top = GAP + line + GAP;
    EnlargedList(Path(REPORT, "TeamReportList").c_str(), {MARGIN, top, inner, bottom - GAP - top},
                 std::max(1.0f, text / REPORT_TEXT));
    const float widths[] = {BUTTON_WIDTH * text, BUTTON_WIDTH * text, WIDE_BUTTON_WIDTH * text};
    const char* buttons[] = {Names::REPORT_MENU, Names::REPORT_ADVERTISE, Names::REPORT_WATCH};
    float x = (inner - (widths[0] + widths[1] + widths[2] + 2 * GAP)) / 2 + MARGIN;
    for (size_t i = 0; i < std::size(buttons); ++i) {
        Place(Part(Path(REPORT, buttons[i]).c_str()),
              RectDef::TopLeft({x, bottom}, {widths[i], button}));
        x += widths[i] + GAP;
    }
    Place(Part(Path(REPORT, Names::REPORT_TUTORIAL).c_str()),
          RectDef::TopCentre({0, bottom}, {BUTTON_WIDTH * text, button}));
}

// The notice's sentence takes more than one line at a readable size.
void MatchOverChrome::SeasonOverCard(float line) {
    const float inner = asBuilt.Width() - 4 * MARGIN;
    const float button = std::ceil(BUTTON_LINES * line);
    const float bottom = engine::UI_HEIGHT - 2 * MARGIN - GAP - button;
    GameObject* notice = Part(Path(SEASON_OVER, "Line").c_str());
    if (auto* text = notice ? notice->GetComponent<engine::Text>() : nullptr)
        text->wrap = true;
    Place(notice, RectDef::TopCentre({0, bottom - GAP - NOTICE_LINES * line},
                                     {inner, NOTICE_LINES * line}));
    Place(Part(Path(SEASON_OVER, Names::SEASON_OVER_CONTINUE).c_str()),
          RectDef::TopCentre({0, bottom}, {BUTTON_WIDTH * asBuilt.TextSize(), button}));
}

void MatchOverChrome::EnlargedList(const char* path, engine::Rect area, float scale) {
    GameObject* list = Part(path);
    if (!list)
        return;
    Place(list, RectDef::TopLeft({area.x, area.y}, {area.w / scale, area.h / scale}));
    asBuilt.Enlarge(Ref<GameObject>(list), scale);
}

std::vector<GameObject*> MatchOverChrome::RowHolders() const {
    std::vector<GameObject*> holders;
    if (GameObject* summary = Part(Path(MATCH_OVER, Names::SUMMARY).c_str()))
        holders.push_back(summary);
    for (const std::string& list : {Path(SOLD, Names::SOLD_LIST), Path(REPORT, "TeamReportList")}) {
        GameObject* object = Part(list.c_str());
        auto* scroll = object ? object->GetComponent<engine::ScrollRect>() : nullptr;
        if (scroll && scroll->content)
            holders.push_back(scroll->content->gameObject());
    }
    return holders;
}

bool MatchOverChrome::RowsChanged() const {
    size_t seen = 0;
    for (GameObject* holder : RowHolders()) {
        for (size_t i = 0; i < holder->childCount(); ++i, ++seen) {
            if (seen >= rowsSeen.size() || rowsSeen[seen].Get() != holder->GetChild(i))
                return true;
        }
    }
    return seen != rowsSeen.size();
}

void MatchOverChrome::SeeRows() {
    const std::vector<Ref<GameObject>> before = rowsSeen;
    rowsSeen.clear();
    for (GameObject* holder : RowHolders()) {
        asBuilt.KeepLabelsUnder(*holder);
        for (size_t i = 0; i < holder->childCount(); ++i) {
            GameObject* row = holder->GetChild(i);
            rowsSeen.emplace_back(row);
            const bool known =
                std::find(before.begin(), before.end(), rowsSeen.back()) != before.end();
            if (!known && row->name() == "SoldRow")
                ArrangeSoldRow(*row);
        }
    }
}

// A sale's earnings take two lines of a readable size: the row grows to put them under its name.
void MatchOverChrome::ArrangeSoldRow(GameObject& row) {
    if (auto* element = row.GetComponent<engine::LayoutElement>()) {
        rowHeights.push_back({element, element->preferredHeight});
        element->preferredHeight = SOLD_ROW_HEIGHT;
    }
    if (auto* rect = row.GetComponent<engine::RectTransform>()) {
        asBuilt.KeepPart(Ref<GameObject>(&row));
        rect->sizeDelta.y = SOLD_ROW_HEIGHT;
    }
    const auto place = [&](const char* name, const RectDef& rect) {
        GameObject* part = row.Find(name);
        asBuilt.KeepPart(Ref<GameObject>(part));
        Place(part, rect);
    };
    place("Name", RectDef::At({0, 0}, {SOLD_TEXT_LEFT, GAP}, {SOLD_TEXT_WIDTH, SOLD_LINE}));
    place("Sold",
          RectDef::At({0, 0}, {SOLD_TEXT_LEFT, GAP + SOLD_LINE}, {SOLD_TEXT_WIDTH, SOLD_LINE}));
    place("Progress",
          RectDef::At({0, 0}, {SOLD_TEXT_LEFT, GAP + 2 * SOLD_LINE + GAP}, {SOLD_BAR_WIDTH, GAP}));
    place("Revenue", RectDef::At({1, 1}, {-GAP, -GAP / 2}, {SOLD_REVENUE_WIDTH, 2.5f * SOLD_LINE}));
}
