#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Axis Other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

LayoutElement* ElementOf(const RectTransform& child) {
    auto* element = child.GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}

LayoutGroup* GroupOf(const RectTransform& child) {
    auto* group = child.GetComponent<LayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

// Collapses the child's anchors on the axis to the parent's top or left edge and puts the
// child's rectangle at `position` from that edge.
void Place(RectTransform& child, Axis axis, float position, float size) {
    SetAxisValue(child.anchorMin, axis, 0);
    SetAxisValue(child.anchorMax, axis, 0);
    SetAxisValue(child.sizeDelta, axis, size);
    Vec2 at = child.anchoredPosition();
    SetAxisValue(at, axis, position + AxisValue(child.pivot, axis) * size);
    child.SetAnchoredPosition(at);
}

float Spacing(size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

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

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> result;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsPendingDestroy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        LayoutElement* element = ElementOf(*rt);
        if (element && element->ignoreLayout) continue;
        result.push_back(rt);
    }
    return result;
}

LayoutSizes LayoutGroup::SizesOf(const RectTransform& child, Axis axis) {
    LayoutSizes sizes;
    if (LayoutGroup* group = GroupOf(child)) {
        sizes = group->Measure(axis);
    } else {
        sizes.preferred = AxisValue(child.size(), axis);
    }
    if (LayoutElement* e = ElementOf(child)) {
        bool horizontal = axis == Axis::Horizontal;
        float min = horizontal ? e->minWidth : e->minHeight;
        float preferred = horizontal ? e->preferredWidth : e->preferredHeight;
        float flexible = horizontal ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

LayoutSizes LayoutGroup::Measure(Axis axis) const {
    std::vector<RectTransform*> children = LayoutChildren();
    LayoutSizes total;
    bool along = axis == MainAxis();
    for (RectTransform* child : children) {
        LayoutSizes s = SizesOf(*child, axis);
        total.min = along ? total.min + s.min : std::max(total.min, s.min);
        total.preferred = along ? total.preferred + s.preferred : std::max(total.preferred, s.preferred);
        total.flexible = along ? total.flexible + s.flexible : std::max(total.flexible, s.flexible);
    }
    float extra = PaddingTotal(axis) + (along ? Spacing(children.size(), spacing) : 0);
    total.min += extra;
    total.preferred += extra;
    return total;
}

void LayoutGroup::FitToContent() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    if (horizontalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, Measure(Axis::Horizontal).preferred);
    }
    if (verticalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, Measure(Axis::Vertical).preferred);
    }
}

void LayoutGroup::Arrange() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    FitToContent();
    std::vector<RectTransform*> children = LayoutChildren();
    Vec2 size = rt->size();
    Axis main = MainAxis();
    Axis cross = Other(main);
    ArrangeMain(children, AxisValue(size, main) - PaddingTotal(main), PaddingBefore(main));
    ArrangeCross(children, AxisValue(size, cross) - PaddingTotal(cross), PaddingBefore(cross));
}

void LayoutGroup::ArrangeMain(const std::vector<RectTransform*>& children, float inner,
                              float start) {
    Axis axis = MainAxis();
    std::vector<LayoutSizes> sizes;
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    for (RectTransform* child : children) {
        LayoutSizes s = SizesOf(*child, axis);
        if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
        totalMin += s.min;
        totalPreferred += s.preferred;
        totalFlexible += s.flexible;
        sizes.push_back(s);
    }
    float gaps = Spacing(children.size(), spacing);
    std::vector<float> lengths;
    float used = gaps;
    for (size_t i = 0; i < children.size(); ++i) {
        float length = AxisValue(children[i]->size(), axis);
        if (Controls(axis)) {
            float room = inner - gaps;
            if (room >= totalPreferred) {
                float share = totalFlexible > 0 ? sizes[i].flexible / totalFlexible : 0;
                length = sizes[i].preferred + (room - totalPreferred) * share;
            } else {
                float span = totalPreferred - totalMin;
                float t = span > 0 ? Clamp01((room - totalMin) / span) : 0;
                length = Lerp(sizes[i].min, sizes[i].preferred, t);
            }
        }
        lengths.push_back(length);
        used += length;
    }
    // Children that keep their size can still be spread out over the spare room.
    float slotExtra = 0;
    if (!Controls(axis) && Expands(axis) && inner > used && !children.empty()) {
        slotExtra = (inner - used) / static_cast<float>(children.size());
        used = inner;
    }
    float fraction = AnchorFraction(childAlignment, axis);
    float pos = start + (inner - used) * fraction;
    for (size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], axis, pos + slotExtra * fraction, lengths[i]);
        pos += lengths[i] + slotExtra + spacing;
    }
}

void LayoutGroup::ArrangeCross(const std::vector<RectTransform*>& children, float inner,
                               float start) {
    Axis axis = Other(MainAxis());
    float fraction = AnchorFraction(childAlignment, axis);
    for (RectTransform* child : children) {
        float length = AxisValue(child->size(), axis);
        if (Controls(axis)) {
            LayoutSizes s = SizesOf(*child, axis);
            length = Expands(axis) ? std::max(inner, s.min) : std::clamp(s.preferred, s.min, std::max(inner, s.min));
        }
        Place(*child, axis, start + (inner - length) * fraction, length);
    }
}

}  // namespace engine
