/*
 * Measures and places a group's children one axis at a time, by rewriting their anchors, size and
 * position. Arrange first fits the group to its content, then reads its rectangle and hands it
 * with the child list to a pass along the main axis and one across it. Measuring recurses: SizesOf
 * asks a nested group for MeasureIn, which calls SizesOf on that group's own children. The
 * signature code records the inputs of this work as integers, so a change to what a new input
 * reads must be matched there.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetParts.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

Axis Other(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

float Length(const Rect& r, Axis axis) {
    return axis == Axis::Horizontal ? r.w : r.h;
}

LayoutElement* ElementOf(const GameObject& object) {
    LayoutElement* element = WidgetParts::Of(object).element;
    return element && element->enabled() ? element : nullptr;
}

LayoutGroup* GroupOf(const GameObject& object) {
    LayoutGroup* group = WidgetParts::Of(object).layout;
    return group && group->enabled() ? group : nullptr;
}

// Collapses the child's anchors on the axis to the parent's top or left edge and puts the
// child's rectangle at `position` from that edge.
void Place(RectTransform& child, Axis axis, float position, float size) {
    // With both anchors on one edge the span between them is zero, so sizeDelta is the whole size.
    SetAxisValue(child.anchorMin, axis, 0);
    SetAxisValue(child.anchorMax, axis, 0);
    SetAxisValue(child.sizeDelta, axis, size);
    Vec2 at = child.anchoredPosition();
    // The anchored position locates the pivot, not the edge: position 10, size 80 and pivot 0.5
    // give 50, and the child covers 10 to 90.
    SetAxisValue(at, axis, position + AxisValue(child.pivot, axis) * size);
    child.SetAnchoredPosition(at);
}

// Gaps lie only between children, so three children 10 apart take 20. The test also keeps count -
// 1 from wrapping around when there are no children.
float Spacing(size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

// A negative field leaves the value from the child's group or rectangle in place; zero counts as
// set and replaces it.
void ApplyElement(const LayoutElement& e, Axis axis, LayoutSizes& sizes) {
    bool horizontal = axis == Axis::Horizontal;
    float min = horizontal ? e.minWidth : e.minHeight;
    float preferred = horizontal ? e.preferredWidth : e.preferredHeight;
    float flexible = horizontal ? e.flexibleWidth : e.flexibleHeight;
    if (min >= 0)
        sizes.min = min;
    if (preferred >= 0)
        sizes.preferred = preferred;
    if (flexible >= 0)
        sizes.flexible = flexible;
}

// Storing the bits makes signatures compare exactly, so even the smallest change of a float shows
// as a difference.
void Put(std::vector<uint32_t>& out, float value) {
    out.push_back(std::bit_cast<uint32_t>(value));
}

void Put(std::vector<uint32_t>& out, Vec2 value) {
    Put(out, value.x);
    Put(out, value.y);
}

void PutPlace(std::vector<uint32_t>& out, const RectTransform& rt) {
    Put(out, rt.anchorMin);
    Put(out, rt.anchorMax);
    Put(out, rt.pivot);
    Put(out, rt.sizeDelta);
    Put(out, rt.anchoredPosition());
}

void PutChild(std::vector<uint32_t>& out, const GameObject& child) {
    const WidgetParts& parts = WidgetParts::Of(child);
    // A child that takes no part adds a single 0, so changes to its place do not disturb the
    // signature, while its coming back does.
    out.push_back(child.activeSelf() && !child.IsPendingDestroy() && parts.rect ? 1u : 0u);
    if (!out.back())
        return;
    PutPlace(out, *parts.rect);
    LayoutElement* e = ElementOf(child);
    out.push_back(e ? (e->ignoreLayout ? 2u : 1u) : 0u);
    if (e) {
        for (float v : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight,
                        e->flexibleWidth, e->flexibleHeight})
            Put(out, v);
    }
    // Turning a nested group on or off changes how SizesOf measures this child, even if its
    // rectangle stays the same.
    out.push_back(GroupOf(child) ? 1u : 0u);
}

}  // namespace

void LayoutGroup::AppendSignature(std::vector<uint32_t>& out) const {
    for (float v : {padding.left, padding.right, padding.top, padding.bottom, spacing})
        Put(out, v);
    out.insert(out.end(),
               {static_cast<uint32_t>(childAlignment), static_cast<uint32_t>(MainAxis()),
                static_cast<uint32_t>(childControlWidth), static_cast<uint32_t>(childControlHeight),
                static_cast<uint32_t>(childForceExpandWidth),
                static_cast<uint32_t>(childForceExpandHeight), static_cast<uint32_t>(horizontalFit),
                static_cast<uint32_t>(verticalFit)});
    RectTransform* rt = WidgetParts::Of(*gameObject()).rect;
    out.push_back(rt ? 1u : 0u);
    if (rt) {
        // The own rectangle carries the parent's size down the tree.
        Rect own = rt->rect();
        for (float v : {own.x, own.y, own.w, own.h})
            Put(out, v);
        PutPlace(out, *rt);
    }
    out.push_back(static_cast<uint32_t>(gameObject()->childCount()));
    for (const auto& child : gameObject()->children())
        PutChild(out, *child);
}

bool LayoutGroup::Controls(Axis axis) const {
    return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
}

bool LayoutGroup::Expands(Axis axis) const {
    return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
}

float LayoutGroup::PaddingBefore(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float LayoutGroup::PaddingTotal(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Inner(Axis axis, const Rect& ownRect) const {
    return Length(ownRect, axis) - PaddingTotal(axis);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> result;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsPendingDestroy())
            continue;
        RectTransform* rt = WidgetParts::Of(*child).rect;
        if (!rt)
            continue;
        LayoutElement* element = ElementOf(*child);
        if (element && element->ignoreLayout)
            continue;
        result.push_back(rt);
    }
    return result;
}

// Works from the rectangle passed in rather than the child's current geometry, so nested groups
// are measured without walking up the tree again. A child with neither a group nor an element has
// a minimum of 0 and its own size as the preferred one.
LayoutSizes LayoutGroup::SizesOf(const RectTransform& child, Axis axis, const Rect& parentRect) {
    LayoutSizes sizes;
    const GameObject& object = *child.gameObject();
    if (LayoutGroup* group = GroupOf(object)) {
        sizes = group->MeasureIn(axis, child.RectIn(parentRect));
    } else {
        sizes.preferred = AxisValue(child.SizeIn(parentRect), axis);
    }
    if (LayoutElement* e = ElementOf(object))
        ApplyElement(*e, axis, sizes);
    // Keeps the minimum from exceeding the preferred size, which the shrinking in MainLengths and
    // the clamp in ArrangeCross rely on.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

LayoutSizes LayoutGroup::Measure(Axis axis) const {
    auto* rt = WidgetParts::Of(*gameObject()).rect;
    return MeasureIn(axis, rt ? rt->rect() : Rect{});
}

// Needs add up along the main axis and the largest one counts across it. Children preferring 50
// and 70, with spacing 10 and padding 5 on each side, give 140 along and 80 across.
LayoutSizes LayoutGroup::MeasureIn(Axis axis, const Rect& ownRect) const {
    std::vector<RectTransform*> children = LayoutChildren();
    LayoutSizes total;
    bool along = axis == MainAxis();
    for (RectTransform* child : children) {
        LayoutSizes s = SizesOf(*child, axis, ownRect);
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    float extra = PaddingTotal(axis) + (along ? Spacing(children.size(), spacing) : 0);
    total.min += extra;
    total.preferred += extra;
    return total;
}

void LayoutGroup::FitToContent() {
    RectTransform* rt = WidgetParts::Of(*gameObject()).rect;
    if (!rt)
        return;
    if (horizontalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, Measure(Axis::Horizontal).preferred);
    }
    if (verticalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, Measure(Axis::Vertical).preferred);
    }
}

void LayoutGroup::Arrange() {
    RectTransform* rt = WidgetParts::Of(*gameObject()).rect;
    if (!rt)
        return;
    FitToContent();
    // Read after fitting, so the children are placed in the size the group has just taken. Placing
    // them does not alter this rectangle, so both passes can share it.
    Rect own = rt->rect();
    std::vector<RectTransform*> children = LayoutChildren();
    ArrangeMain(children, own);
    ArrangeCross(children, own);
}

LayoutGroup::Slots LayoutGroup::MainLengths(const std::vector<RectTransform*>& children,
                                            float inner, const Rect& ownRect) const {
    Axis axis = MainAxis();
    std::vector<LayoutSizes> sizes;
    LayoutSizes total;
    for (RectTransform* child : children) {
        LayoutSizes s = SizesOf(*child, axis, ownRect);
        // Forced expansion gives each child at least one share of the spare room, even without a
        // layout element.
        if (Expands(axis))
            s.flexible = std::max(s.flexible, 1.0f);
        total.min += s.min;
        total.preferred += s.preferred;
        total.flexible += s.flexible;
        sizes.push_back(s);
    }
    float room = inner - Spacing(children.size(), spacing);
    Slots slots;
    slots.used = Spacing(children.size(), spacing);
    for (const LayoutSizes& s : sizes) {
        float length = s.preferred;
        // Spare room is split by flexible weight: with room 300, two children preferring 100 and
        // weights 1 and 3 become 125 and 175. If no child is flexible, they keep their preferred
        // lengths.
        if (Controls(axis) && room >= total.preferred) {
            float share = total.flexible > 0 ? s.flexible / total.flexible : 0;
            length += (room - total.preferred) * share;
        } else if (Controls(axis)) {
            // Short of room, children shrink by the same fraction between minimum and preferred.
            // Minimums 20 and 40, preferred 100 and 120 and room 140 give 0.5, so lengths 60 and
            // 80. Below the total minimum the fraction stays at 0 and the children overflow.
            float span = total.preferred - total.min;
            length = Lerp(s.min, s.preferred, span > 0 ? Clamp01((room - total.min) / span) : 0);
        }
        slots.lengths.push_back(length);
        slots.used += length;
    }
    return slots;
}

void LayoutGroup::ArrangeMain(const std::vector<RectTransform*>& children, const Rect& ownRect) {
    Axis axis = MainAxis();
    float inner = Inner(axis, ownRect);
    Slots slots = MainLengths(children, inner, ownRect);
    // MainLengths returned preferred lengths, which a layout element may have changed, so the
    // lengths and the used total are both rebuilt from the real sizes.
    if (!Controls(axis)) {
        // Children keep their own size along the axis.
        slots.used = Spacing(children.size(), spacing);
        for (size_t i = 0; i < children.size(); ++i) {
            slots.lengths[i] = AxisValue(children[i]->SizeIn(ownRect), axis);
            slots.used += slots.lengths[i];
        }
    }
    // Children that keep their size can still be spread out over the spare room.
    float slotExtra = 0;
    // Two children of 100 with spacing 20 in an inner length of 300 use 220, so each slot gains
    // 40. Setting used to inner cancels the shift of the whole row below; the alignment then acts
    // inside each slot, and a fraction of 0.5 puts the children at 20 and 180 past the padding.
    if (!Controls(axis) && Expands(axis) && inner > slots.used && !children.empty()) {
        slotExtra = (inner - slots.used) / static_cast<float>(children.size());
        slots.used = inner;
    }
    float fraction = AnchorFraction(childAlignment, axis);
    // When the content is longer than the inner length the difference is negative, so a fraction
    // above 0 moves the start back before the padding.
    float pos = PaddingBefore(axis) + (inner - slots.used) * fraction;
    for (size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], axis, pos + slotExtra * fraction, slots.lengths[i]);
        pos += slots.lengths[i] + slotExtra + spacing;
    }
}

void LayoutGroup::ArrangeCross(const std::vector<RectTransform*>& children, const Rect& ownRect) {
    Axis axis = Other(MainAxis());
    float inner = Inner(axis, ownRect);
    float fraction = AnchorFraction(childAlignment, axis);
    for (RectTransform* child : children) {
        float length = AxisValue(child->SizeIn(ownRect), axis);
        if (Controls(axis)) {
            LayoutSizes s = SizesOf(*child, axis, ownRect);
            // Raising the room to the minimum lets the child overflow rather than go below it, and
            // keeps the upper bound of std::clamp from falling under the lower one, which would be
            // undefined.
            float room = std::max(inner, s.min);
            length = Expands(axis) ? room : std::clamp(s.preferred, s.min, room);
        }
        Place(*child, axis, PaddingBefore(axis) + (inner - length) * fraction, length);
    }
}

}  // namespace engine
