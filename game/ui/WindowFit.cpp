/*
 * Records how a screen was built so that it can be rearranged for a small window and put back
 * afterwards. Keep and its companions take the snapshots, and Restore writes them back and notes
 * the width and scale that Stale later compares with. An arrangement starts from Restore, then
 * calls Enlarge on parts and finally Grow, which divides by the enlargements in force and so has
 * to come after them. Objects are held through Refs and checked before use, so parts destroyed in
 * the meantime are skipped.
 */
#include "game/ui/WindowFit.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace {

// A label drawn at the smallest readable size, with a little to spare for rounding.
constexpr float READABLE_SLACK = 1.01f;

// The object counts as under itself, and a null ancestor gives false, so Keep without a skip takes
// in all the labels it finds.
bool Under(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = &object; ancestor && o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

}  // namespace

float WindowFit::PixelsPerUnit() const {
    return engine::UiSystem::Instance().pixelsPerUnit();
}

float WindowFit::Readable() const {
    // Turns pixels into UI units: at 0.5 pixels per unit the size is twice SMALLEST_PIXELS. The
    // floor avoids dividing by zero.
    return Theme::SMALLEST_PIXELS / std::max(PixelsPerUnit(), 1e-3f);
}

float WindowFit::TextSize() const {
    // A readable size of 20 becomes 20.2 and rounds up to 21; RowHeight then makes 27.3 of it, so
    // 28.
    return std::ceil(Readable() * READABLE_SLACK);
}

float WindowFit::RowHeight() const {
    return std::ceil(TextSize() * ROW_SPACING);
}

float WindowFit::Width() const {
    auto* rect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->WorldBounds().w : engine::UI_WIDTH;
}

bool WindowFit::Stale() const {
    // Exact comparison works because Restore stored results of these same two functions.
    return Width() != arrangedWidth || PixelsPerUnit() != arrangedScale;
}

void WindowFit::Keep(engine::GameObject& from,
                     const std::vector<engine::Ref<engine::GameObject>>& parts,
                     const engine::GameObject* skip) {
    // A second snapshot could record an already arranged screen as the built one.
    if (kept)
        return;
    kept = true;
    root = &from;
    for (const auto& part : parts) {
        if (auto* rect = part ? part->GetComponent<engine::RectTransform>() : nullptr)
            rects.push_back({rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->sizeDelta,
                             rect->anchoredPosition(), part->transform()->localScale()});
    }
    for (engine::Text* text : from.GetComponentsInChildren<engine::Text>(true)) {
        if (!Under(*text->gameObject(), skip))
            sizes.push_back({text, text->fontSize, text->wrap});
    }
}

void WindowFit::KeepPart(const engine::Ref<engine::GameObject>& part) {
    auto* rect = part ? part->GetComponent<engine::RectTransform>() : nullptr;
    // A part already kept retains its first record, since its rectangle may have been rearranged
    // by now.
    if (!rect || std::any_of(rects.begin(), rects.end(),
                             [rect](const KeptRect& k) { return k.rect.Get() == rect; }))
        return;
    std::erase_if(rects, [](const KeptRect& k) { return !k.rect; });
    rects.push_back({rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->sizeDelta,
                     rect->anchoredPosition(), part->transform()->localScale()});
}

// Has no check for duplicates: a part passed twice is restored to the state recorded last, so call
// this before the arrangement shows or hides anything.
void WindowFit::KeepShown(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    for (const auto& part : parts) {
        if (part)
            shown.push_back({part, part->activeSelf()});
    }
}

void WindowFit::KeepLabelsUnder(engine::GameObject& object) {
    // Drops labels destroyed since, so refilling rows again and again doesn't lengthen the list.
    std::erase_if(sizes, [](const KeptSize& k) { return !k.text; });
    for (engine::Text* text : object.GetComponentsInChildren<engine::Text>(true)) {
        // A known label may already have been grown, and its current size must not replace the
        // built one.
        const bool known = std::any_of(sizes.begin(), sizes.end(),
                                       [text](const KeptSize& k) { return k.text.Get() == text; });
        if (!known)
            sizes.push_back({text, text->fontSize, text->wrap});
    }
}

void WindowFit::Restore() {
    for (const KeptRect& k : rects) {
        if (!k.rect)
            continue;
        k.rect->anchorMin = k.anchorMin;
        k.rect->anchorMax = k.anchorMax;
        k.rect->pivot = k.pivot;
        k.rect->sizeDelta = k.sizeDelta;
        k.rect->SetAnchoredPosition(k.position);
        k.rect->transform()->SetLocalScale(k.scale);
    }
    for (const KeptShown& k : shown) {
        if (k.part)
            k.part->SetActive(k.shown);
    }
    for (const KeptSize& k : sizes) {
        if (!k.text)
            continue;
        k.text->fontSize = k.fontSize;
        k.text->wrap = k.wrap;
    }
    // The kept scales are back, so old factors must no longer count in EnlargementOf.
    enlarged.clear();
    arrangedWidth = Width();
    arrangedScale = PixelsPerUnit();
}

// Replaces the part's scale instead of multiplying it. The part should be a kept one, or Restore
// won't reset it, and enlarged once per arrangement, as each call adds another factor to
// EnlargementOf.
void WindowFit::Enlarge(const engine::Ref<engine::GameObject>& part, float scale) {
    if (!part)
        return;
    part->transform()->SetLocalScale({scale, scale, 1});
    enlarged.push_back({part, scale});
}

// Nested enlargements multiply: a label in a part scaled 1.5 inside one scaled 2 is drawn 3 times
// as large.
float WindowFit::EnlargementOf(const engine::GameObject& object) const {
    float scale = 1;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        for (const Enlarged& e : enlarged) {
            if (e.part.Get() == o)
                scale *= e.scale;
        }
    }
    return scale;
}

void WindowFit::Grow(float size) const {
    for (const KeptSize& k : sizes) {
        // Starts from the built size, so repeated calls don't add up. For size 30 in a part
        // enlarged 1.5 times the label needs 20; one built at 24 stays at 24.
        if (k.text)
            k.text->fontSize = std::max(k.fontSize, size / EnlargementOf(*k.text->gameObject()));
    }
}
