// A widget's rectangle: anchors in its parent's rectangle, pivot, size and position, with the
// game object's scale and rotation applied about the pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

#include <optional>

namespace engine {

// A rectangle in its own space (relative to the pivot, before scale and rotation) and the
// transform that carries that space into logical UI space.
struct RectGeometry {
    Rect rect;
    Affine2 world;

    // The whole logical UI space, where root canvases live.
    static RectGeometry Screen() { return {{0, 0, UI_WIDTH, UI_HEIGHT}, Affine2::Identity()}; }
    Vec2 ToUi(Vec2 local) const { return world.Apply(local); }
    std::optional<Vec2> ToLocal(Vec2 ui) const;
    Rect Bounds() const { return rect.Transformed(world); }
    bool Contains(Vec2 ui) const;
};

// Coordinates follow the UI space: anchor and pivot (0, 0) are the top-left corner, (1, 1) the
// bottom-right, and a positive y moves down. The anchored position is the Transform's local
// position, so position tweens move widgets. A rotation about X draws as a vertical squash (and
// about Y as a horizontal one), as a flat card turning in 3D looks from the front.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The size less the span between the anchors.
    Vec2 sizeDelta{100, 100};
    // Multiplies the Transform's scale; pressed buttons shrink through it without touching
    // the scale that tweens own.
    float feedbackScale = 1;

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    // Sets the size along one axis, whatever the anchors' span is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The nearest ancestor's RectTransform; null at the top of a widget tree.
    RectTransform* ParentRect() const;
    RectGeometry ParentGeometry() const;
    RectGeometry Geometry() const;
    RectGeometry GeometryIn(const RectGeometry& parent) const;

    // The rectangle in its own space (pivot at the origin).
    Rect rect() const { return Geometry().rect; }
    Vec2 size() const;
    // Axis-aligned bounds in UI space.
    Rect WorldBounds() const { return Geometry().Bounds(); }
    Vec2 WorldCenter() const;
    // Where the pivot is in UI space, and moving it there.
    Vec2 UiPosition() const;
    void SetUiPosition(Vec2 point);

    // Scale and rotation about the pivot, projected onto the screen.
    Affine2 LocalLinear() const;
    // The size and the own-space rectangle it would have in a parent rectangle.
    Vec2 SizeIn(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;

  private:
    Vec2 AnchorReference(const Rect& parent) const;
};

}  // namespace engine
