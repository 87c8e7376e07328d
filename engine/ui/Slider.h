// A value between a minimum and a maximum shown as a fill and a handle; pressing or dragging
// on it sets the value from the pointer while it is interactable. Display bars turn that off.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <optional>

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

class Slider : public Selectable, public IDragHandler {
  public:
    // A slider follows the pointer, so it must not shrink under it.
    Slider() { pressedScale = 1; }

    // Stretched from the start of its parent to the value.
    Ref<RectTransform> fillRect;
    // Placed at the value along its parent.
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float minValue() const { return low; }
    float maxValue() const { return high; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    float value() const { return current; }
    // Clamped to the range (and rounded with wholeNumbers); notifies only on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Where the value sits in the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void Start() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& /*data*/) override {}
    bool CanBeginDrag(const PointerEventData& /*data*/) const override { return IsInteractable(); }

  private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 point);
    // The fill's or handle's parent, else the slider itself.
    RectGeometry TrackGeometry() const;
    Axis axis() const;
    bool reversed() const;

    float low = 0;
    float high = 1;
    float current = 0;
};

}  // namespace engine
