// Places the active children of a widget in a row or a column: padding, spacing, alignment,
// optional control of the children's sizes, and sizing the widget itself to its content (the
// content of a scroll view).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <vector>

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
    // Padding plus the children's needs along an axis, for the group's own rectangle.
    LayoutSizes Measure(Axis axis) const;
    LayoutSizes MeasureIn(Axis axis, const Rect& ownRect) const;
    // The active children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    // Everything this group's sizing and placing read, as plain numbers: its settings and own
    // rectangle, and its children's presence, places, sizes and layout needs.
    void AppendSignature(std::vector<uint32_t>& out) const;

    // What a child asks along an axis: its layout element, else its own group's measure, else
    // the size it has in its parent's rectangle.
    static LayoutSizes SizesOf(const RectTransform& child, Axis axis, const Rect& parentRect);

  private:
    struct Slots {
        std::vector<float> lengths;
        float used = 0;
    };
    Slots MainLengths(const std::vector<RectTransform*>& children, float inner,
                      const Rect& ownRect) const;
    void ArrangeMain(const std::vector<RectTransform*>& children, const Rect& ownRect);
    void ArrangeCross(const std::vector<RectTransform*>& children, const Rect& ownRect);
    bool Controls(Axis axis) const;
    bool Expands(Axis axis) const;
    float PaddingBefore(Axis axis) const;
    float PaddingTotal(Axis axis) const;
    float Inner(Axis axis, const Rect& ownRect) const;
};

}  // namespace engine
