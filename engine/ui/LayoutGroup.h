// Places the active children of a widget in a row or a column: padding, spacing, alignment,
// optional control of the children's sizes, and sizing the widget itself to its content (the
// content of a scroll view).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

enum class FitMode {
    Unconstrained,
    // The group's own size follows its content's preferred size.
    PreferredSize,
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Whether the group sets the children's widths and heights (else they keep their own).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Whether the children share the spare room.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The axis children follow one another along.
    virtual Axis MainAxis() const = 0;

    // Sizes itself to its content on the axes that fit it.
    void FitToContent();
    // Fits itself, then places the children. The UI system fits every group first, then
    // arranges them parents first, before drawing and before a press is hit-tested.
    void Arrange();
    // Padding plus the children's needs along an axis.
    LayoutSizes Measure(Axis axis) const;
    // The active children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    // What a widget asks along an axis: its layout element, else its group's measure, else its
    // current size.
    static LayoutSizes SizesOf(const RectTransform& child, Axis axis);

private:
    void ArrangeMain(const std::vector<RectTransform*>& children, float inner, float start);
    void ArrangeCross(const std::vector<RectTransform*>& children, float inner, float start);
    bool Controls(Axis axis) const;
    bool Expands(Axis axis) const;
    float PaddingBefore(Axis axis) const;
    float PaddingTotal(Axis axis) const;
};

}  // namespace engine
