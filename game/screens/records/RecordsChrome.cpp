#include "game/screens/records/RecordsChrome.h"

#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>

using engine::RectDef;

namespace {

constexpr float MARGIN = 10;
constexpr float GAP = 8;
// A label drawn at the smallest readable size, with a little to spare for rounding.
constexpr float READABLE_SLACK = 1.01f;
constexpr float ROW_SPACING = 1.3f;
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

bool Under(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = &object; ancestor && o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

}  // namespace

float RecordsChrome::PixelsPerUnit() const {
    return engine::UiSystem::Instance().pixelsPerUnit();
}

float RecordsChrome::Width() const {
    auto* rect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->WorldBounds().w : engine::UI_WIDTH;
}

bool RecordsChrome::Stale() const {
    return Width() != arrangedWidth || PixelsPerUnit() != arrangedScale;
}

void RecordsChrome::Keep() {
    if (!asBuilt.empty() || !root)
        return;
    std::vector<engine::Ref<engine::GameObject>> parts = {card, title, subtitle, page};
    parts.insert(parts.end(), tabs.begin(), tabs.end());
    parts.insert(parts.end(), buttons.begin(), buttons.end());
    for (const auto& part : parts) {
        if (auto* rect = part ? part->GetComponent<engine::RectTransform>() : nullptr)
            asBuilt.push_back({rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->sizeDelta,
                               rect->anchoredPosition()});
    }
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
        if (!Under(*text->gameObject(), page.Get()))
            sizesAsBuilt.push_back({text, text->fontSize});
    }
}

void RecordsChrome::Restore() {
    for (const Kept& kept : asBuilt) {
        if (!kept.rect)
            continue;
        kept.rect->anchorMin = kept.anchorMin;
        kept.rect->anchorMax = kept.anchorMax;
        kept.rect->pivot = kept.pivot;
        kept.rect->sizeDelta = kept.sizeDelta;
        kept.rect->SetAnchoredPosition(kept.position);
    }
    for (const KeptSize& kept : sizesAsBuilt) {
        if (kept.text)
            kept.text->fontSize = kept.fontSize;
    }
}

RecordsFit RecordsChrome::Arrange(float text, float row, engine::Vec2 pageSize) {
    engine::UiSystem::Instance().FindSpanning();
    Keep();
    Restore();
    arrangedWidth = Width();
    arrangedScale = PixelsPerUnit();
    const float readable = Theme::SMALLEST_PIXELS / std::max(arrangedScale, 1e-3f);
    if (readable <= text)
        return {.compact = false, .textSize = text, .rowHeight = row, .pageSize = pageSize};
    RecordsFit fit;
    fit.compact = true;
    fit.textSize = std::ceil(readable * READABLE_SLACK);
    fit.rowHeight = std::ceil(fit.textSize * ROW_SPACING);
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
    const float width = arrangedWidth - 2 * MARGIN;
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
    Grow(fit.textSize);
}

void RecordsChrome::Grow(float textSize) {
    for (const KeptSize& kept : sizesAsBuilt) {
        if (kept.text)
            kept.text->fontSize = std::max(kept.fontSize, textSize);
    }
}
