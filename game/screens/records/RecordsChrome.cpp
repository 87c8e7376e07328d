#include "game/screens/records/RecordsChrome.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>

using engine::RectDef;

namespace {

constexpr float MARGIN = 10;
constexpr float GAP = 8;
// The bottom line's buttons from the right: CLOSE, then WATCH AGAIN or its refusal.
constexpr float BUTTON_WIDTHS[] = {230, 560};
// A sentence on two lines needs a wider button still.
constexpr float TALL_WIDENING = 1.4f;
// What a tab of seven capitals needs, in label sizes.
constexpr float TAB_WIDTH_IN_TEXT = 5.8f;

void Place(const engine::Ref<engine::GameObject>& part, const RectDef& rect) {
    if (part)
        engine::UiFactory::Place(*part, rect);
}

}  // namespace

bool RecordsChrome::Stale() const {
    return asBuilt.Stale();
}

RecordsFit RecordsChrome::Arrange(float text, float row, engine::Vec2 pageSize) {
    engine::UiSystem::Instance().FindSpanning();
    if (root) {
        std::vector<engine::Ref<engine::GameObject>> parts = {card, title, subtitle, page};
        parts.insert(parts.end(), tabs.begin(), tabs.end());
        parts.insert(parts.end(), buttons.begin(), buttons.end());
        asBuilt.Keep(*root, parts, page.Get());
    }
    asBuilt.Restore();
    if (!asBuilt.Compact(text))
        return {.compact = false, .textSize = text, .rowHeight = row, .pageSize = pageSize};
    RecordsFit fit;
    fit.compact = true;
    fit.textSize = asBuilt.TextSize();
    fit.rowHeight = asBuilt.RowHeight();
    Compact(fit);
    fit.stepsWidth = stepsWidth;
    fit.pageSize = pageSize;
    if (auto* rect = page ? page->GetComponent<engine::RectTransform>() : nullptr)
        fit.pageSize = {rect->WorldBounds().w, rect->WorldBounds().h};
    return fit;
}

// The title, two lines for the result, the tabs and the page down the window; the buttons on
// the bottom line from the right, leaving its left for the page's own steps.
void RecordsChrome::Compact(const RecordsFit& fit) {
    const float line = fit.rowHeight;
    const float width = asBuilt.Width() - 2 * MARGIN;
    const float height = engine::UI_HEIGHT - 2 * MARGIN;
    const float inner = width - 2 * MARGIN;
    Place(card, RectDef::Stretch({MARGIN, MARGIN, MARGIN, MARGIN}));
    float y = GAP;
    Place(title, RectDef::TopLeft({MARGIN, y}, {inner, line}));
    y += line;
    Place(subtitle, RectDef::TopLeft({MARGIN, y}, {inner, 2 * line}));
    y += 2 * line + GAP;
    // Tabs too many for one line share two, as evenly as they go.
    const size_t count = std::max<size_t>(tabs.size(), 1);
    const size_t fitting =
        std::max<size_t>(1, static_cast<size_t>(inner / (TAB_WIDTH_IN_TEXT * fit.textSize)));
    const size_t lines = (count + fitting - 1) / fitting;
    const size_t across = (count + lines - 1) / lines;
    const float tabWidth = inner / static_cast<float>(across);
    for (size_t i = 0; i < tabs.size(); ++i) {
        const float column = static_cast<float>(i % across);
        const float row = static_cast<float>(i / across);
        Place(tabs[i], RectDef::TopLeft({MARGIN + tabWidth * column, y + (line + GAP) * row},
                                        {tabWidth - GAP, line}));
    }
    y += (line + GAP) * static_cast<float>(lines);
    const float buttonHeight = tallButtons ? 2 * line : line;
    const float bottom = height - GAP - buttonHeight;
    float right = MARGIN;
    for (size_t i = 0; i < buttons.size() && i < std::size(BUTTON_WIDTHS); ++i) {
        const float w = BUTTON_WIDTHS[i] * (tallButtons && i > 0 ? TALL_WIDENING : 1.0f);
        Place(buttons[i], RectDef::TopLeft({width - right - w, bottom}, {w, buttonHeight}));
        right += w + GAP;
    }
    if (tallButtons) {
        Place(page, RectDef::TopLeft({MARGIN, y}, {inner, bottom - GAP - y}));
        stepsWidth = inner;
    } else {
        // The page reaches down to the bottom line, whose left part takes its steps.
        Place(page, RectDef::TopLeft({MARGIN, y}, {inner, height - GAP - y}));
        stepsWidth = width - right - MARGIN;
    }
    asBuilt.Grow(fit.textSize);
}

engine::Image* RecordsChrome::Face(const engine::GameObject& tab) {
    const auto* button = tab.GetComponent<engine::Button>();
    return button ? dynamic_cast<engine::Image*>(button->targetGraphic.Get()) : nullptr;
}

void RecordsChrome::MarkTab(size_t shown) {
    constexpr float TAB_HEIGHT = 48;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i])
            continue;
        const ButtonStyle style = i == shown ? ButtonStyle::Gold : ButtonStyle::Blue;
        if (auto* face = Face(*tabs[i]))
            face->sprite = ShellWidgets::ButtonFace(style, TAB_HEIGHT);
        if (auto* label = tabs[i]->GetComponentInChildren<engine::Text>())
            label->color = ShellWidgets::LabelColor(style);
    }
}
