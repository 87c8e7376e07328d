#include "game/screens/season/SeasonScreenChrome.h"

#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/FlagArt.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;

namespace {

constexpr float MARGIN = 10;
constexpr float GAP = 8;
// Over the navigation and top bars, under the pop-ups.
constexpr int COMPACT_LAYER = Theme::LAYER_TOP_BAR + 1;
// Widths in label sizes: what their words need.
constexpr float HOME_WIDTH = 4.6f;
constexpr float RECORDS_WIDTH = 6.4f;
constexpr float PROGRESS_WIDTH = 14;
constexpr float PLAY_WIDTH = 10;
constexpr float FLAG_WIDTH = 3.6f;
// A badge holds the season's two digits.
constexpr float BADGE_WIDTH = 1.6f;
constexpr float INFO_BUTTON_WIDTH = 7;
// The size the fixture cards' labels take inside the enlarged cards, in the cards' own units.
constexpr float CARD_TEXT = 22;
// The fixture row as built: a card and the room above and below it.
constexpr float FIXTURES_HEIGHT = 256;
// The header's season number is drawn larger than its words.
constexpr float HEADER_SPACING = 1.6f;
constexpr float BAR_IN_LINE = 0.3f;

void Place(const Ref<GameObject>& part, const RectDef& rect) {
    if (part)
        engine::UiFactory::Place(*part, rect);
}

void Show(const Ref<GameObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

}  // namespace

// The first arrangement waits for the update, when the screen is built and its parts are known.
void SeasonScreenChrome::OnEnable() {
    SpanWindow(true);
}

void SeasonScreenChrome::OnDisable() {
    SpanWindow(false);
}

// The menu's canvas lays out across a landscape window only while this screen is shown.
void SeasonScreenChrome::SpanWindow(bool span) {
    GameObject* root = gameObject();
    while (root->parent())
        root = root->parent();
    if (auto* canvas = root->GetComponent<engine::Canvas>())
        canvas->spansWindow = span;
}

void SeasonScreenChrome::Update() {
    if (asBuilt.Stale()) {
        Arrange();
    } else if (compact && CardsChanged()) {
        SeeCards();
        asBuilt.Grow(asBuilt.TextSize());
    }
}

std::vector<Ref<GameObject>> SeasonScreenChrome::Parts() const {
    std::vector<Ref<GameObject>> parts = {Ref<GameObject>(gameObject()),
                                          header,
                                          records,
                                          home,
                                          progress,
                                          currentBadge,
                                          nextBadge,
                                          progressBar,
                                          nextMatch,
                                          fixtures,
                                          play,
                                          info.card,
                                          info.title,
                                          info.playerFlag,
                                          info.opponentFlag,
                                          info.versus,
                                          info.scorecard,
                                          info.close};
    for (const auto& [caption, value] : info.rows) {
        parts.push_back(caption);
        parts.push_back(value);
    }
    return parts;
}

void SeasonScreenChrome::Arrange() {
    engine::UiSystem::Instance().FindSpanning();
    if (!asBuilt.Kept()) {
        asBuilt.Keep(*gameObject(), Parts(), cards.Get());
        std::vector<Ref<GameObject>> shown = {backdrop, home};
        shown.insert(shown.end(), clubCard.begin(), clubCard.end());
        asBuilt.KeepShown(shown);
    }
    asBuilt.Restore();
    compact = asBuilt.Compact(Theme::TYPE_CAPTION);
    if (layer) {
        layer->overrideSorting = compact;
        layer->sortOrder = compact ? COMPACT_LAYER : 0;
    }
    if (!compact)
        return;
    const float line = asBuilt.RowHeight();
    Place(Ref<GameObject>(gameObject()),
          RectDef::Stretch({0, 0, -Theme::TOP_BAR_HEIGHT, -Theme::NAV_BAR_HEIGHT}));
    Show(backdrop, true);
    Show(home, true);
    for (const auto& part : clubCard)
        Show(part, false);
    float y = GAP;
    CompactTop(line, y);
    CompactFixtures(line, y);
    CompactInfo(line);
    SeeCards();
    asBuilt.Grow(asBuilt.TextSize());
}

// Home, the season's name and the records on one line; the season's progress and the next
// match under it.
void SeasonScreenChrome::CompactTop(float line, float& y) {
    const float text = asBuilt.TextSize();
    const float width = asBuilt.Width();
    const float headerHeight = std::ceil(line * HEADER_SPACING);
    const float buttonTop = y + (headerHeight - line) / 2;
    Place(home, RectDef::TopLeft({MARGIN, buttonTop}, {HOME_WIDTH * text, line}));
    const float recordsWidth = RECORDS_WIDTH * text;
    Place(records,
          RectDef::TopLeft({width - MARGIN - recordsWidth, buttonTop}, {recordsWidth, line}));
    Place(header,
          RectDef::TopCentre({0, y}, {width - 2 * (MARGIN + GAP + recordsWidth), headerHeight}));
    y += headerHeight + GAP;
    const float progressWidth = std::min(width - 2 * MARGIN, PROGRESS_WIDTH * text);
    Place(progress, RectDef::TopCentre({0, y}, {progressWidth, line}));
    const float badge = std::ceil(BADGE_WIDTH * line);
    Place(currentBadge, RectDef::At({0, 0.5f}, {}, {badge, line}));
    Place(nextBadge, RectDef::At({1, 0.5f}, {}, {badge, line}));
    Place(progressBar, RectDef::At({0.5f, 0.5f}, {},
                                   {progressWidth - 2 * (badge + 2 * GAP), line * BAR_IN_LINE}));
    y += line + GAP;
    Place(nextMatch, RectDef::TopCentre({0, y}, {width - 2 * MARGIN, line}));
    y += line + GAP;
}

// The fixture cards keep their own layout, so the row's scrolling stays as it is, and are drawn
// larger as a whole; PLAY MATCH under them.
void SeasonScreenChrome::CompactFixtures(float line, float& y) {
    const float scale = std::max(1.0f, asBuilt.TextSize() / CARD_TEXT);
    Place(fixtures,
          RectDef::TopCentre({0, y}, {(asBuilt.Width() - 2 * MARGIN) / scale, FIXTURES_HEIGHT}));
    asBuilt.Enlarge(fixtures, scale);
    y += FIXTURES_HEIGHT * scale + 2 * GAP;
    Place(play,
          RectDef::TopCentre({0, y}, {PLAY_WIDTH * asBuilt.TextSize(), std::ceil(line * 1.25f)}));
}

// A played fixture's panel fills the window: the flags, its lines, SCORECARD and CLOSE.
void SeasonScreenChrome::CompactInfo(float line) {
    const float text = asBuilt.TextSize();
    const float width = asBuilt.Width() - 4 * MARGIN;
    Place(info.card, RectDef::Stretch({MARGIN, MARGIN, MARGIN, MARGIN}));
    float y = MARGIN;
    Place(info.title, RectDef::TopCentre({0, y}, {width, line}));
    y += line + GAP;
    const float flagWidth = FLAG_WIDTH * line;
    const float flagHeight = flagWidth / FlagArt::ASPECT;
    const float flagAt = flagWidth / 2 + 2 * text;
    Place(info.playerFlag, RectDef::TopCentre({-flagAt, y}, {flagWidth, flagHeight}));
    Place(info.opponentFlag, RectDef::TopCentre({flagAt, y}, {flagWidth, flagHeight}));
    Place(info.versus, RectDef::TopCentre({0, y + (flagHeight - line) / 2}, {3 * text, line}));
    y += flagHeight + GAP;
    const float half = width / 2 - GAP;
    for (const auto& [caption, value] : info.rows) {
        Place(caption, RectDef::TopCentre({-(half + GAP) / 2 - GAP / 2, y}, {half, line}));
        Place(value, RectDef::TopCentre({(half + GAP) / 2 + GAP / 2, y}, {half, line}));
        y += line + GAP / 2;
    }
    y += GAP;
    const float button = INFO_BUTTON_WIDTH * text;
    Place(info.scorecard, RectDef::TopCentre({-(button + GAP) / 2, y}, {button, line}));
    Place(info.close, RectDef::TopCentre({(button + GAP) / 2, y}, {button, line}));
}

bool SeasonScreenChrome::CardsChanged() const {
    if (!cards)
        return false;
    if (cards->childCount() != cardsSeen.size())
        return true;
    for (size_t i = 0; i < cardsSeen.size(); ++i) {
        if (cardsSeen[i].Get() != cards->GetChild(i))
            return true;
    }
    return false;
}

void SeasonScreenChrome::SeeCards() {
    cardsSeen.clear();
    if (!cards)
        return;
    asBuilt.KeepLabelsUnder(*cards);
    for (size_t i = 0; i < cards->childCount(); ++i)
        cardsSeen.emplace_back(cards->GetChild(i));
}
