// A scroll view: drags and the wheel move its content inside the viewport, a released drag
// glides on and slows down, and the content never leaves the viewport's edges (a content
// smaller than the viewport rests at the top or left).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
  public:
    Ref<RectTransform> content;
    // None: the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    // The share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    // Logical units per wheel step.
    float scrollSensitivity = 40;

    Vec2 velocity() const { return speed; }
    void StopMovement() { speed = {}; }
    // 0 shows the start (top or left), 1 the end.
    float verticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
    void SetVerticalNormalizedPosition(float value) {
        SetNormalizedPosition(Axis::Vertical, value);
    }
    void SetHorizontalNormalizedPosition(float value) {
        SetNormalizedPosition(Axis::Horizontal, value);
    }
    // Pulls the content back inside the limits; the UI system calls it after each layout.
    void EnforceBounds();
    // Moves the content by `uiDelta` at once (y down), no further than its limits allow; false
    // when it did not move, being at that end already.
    bool ScrollBy(Vec2 uiDelta);

    void OnDisable() override;
    void LateUpdate() override;
    bool CanBeginDrag(const PointerEventData& data) const override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

  private:
    RectTransform* View() const;
    // Moves the content by a distance in UI space, on the axes that scroll.
    void MoveContent(Vec2 uiDelta);
    // How far the content must move (UI space) to be back inside the limits.
    Vec2 Overshoot() const;
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float value);
    Vec2 ContentScale() const;
    void Glide(float dt);

    Vec2 speed;
    bool dragging = false;
    Vec2 dragStartPointer;
    Vec2 dragStartContent;
    Vec2 lastContentPosition;
};

}  // namespace engine
