/*
 * Holds a value between low and high and mirrors it in the anchors of the fill and the handle.
 * Setters, pointer presses and drags all end in Set, which limits the value, stores it, redraws
 * and then notifies. Pointer input goes the opposite way to UpdateVisuals: it turns a position on
 * the track into a share of the range, so both must agree on the axis, the direction and the
 * parent rectangle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

void Slider::SetMinValue(float value) {
    low = value;
    // Applies the new limit to the current value, which can notify: raising the minimum from 0 to
    // 5 with a value of 3 reports 5.
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    high = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    if (high <= low)
        return 0;
    return Clamp01((current - low) / (high - low));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(low, high, Clamp01(value)));
}

float Slider::Clamp(float value) const {
    // std::clamp is undefined when the lower limit exceeds the upper, which can happen between
    // setting the two limits, so such a range yields low.
    float v = high >= low ? std::clamp(value, low, high) : low;
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float next = Clamp(value);
    // Compared after limiting, so dragging on beyond the end of the track does not notify again.
    // The value is stored before the event, so listeners read the new one.
    bool changed = next != current;
    current = next;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(current);
}

void Slider::Start() {
    UpdateVisuals();
}

Axis Slider::axis() const {
    bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    return horizontal ? Axis::Horizontal : Axis::Vertical;
}

bool Slider::reversed() const {
    // Positions grow rightward and downward, so these two directions start at the far end of the
    // axis.
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // At a share of 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, with the handle at 0.3
    // or 0.7. Anchors on the other axis are left alone.
    float start = reversed() ? 1 - n : 0;
    float end = reversed() ? 1 : n;
    if (RectTransform* fill = fillRect.Get()) {
        SetAxisValue(fill->anchorMin, axis(), start);
        SetAxisValue(fill->anchorMax, axis(), end);
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = reversed() ? 1 - n : n;
        SetAxisValue(handle->anchorMin, axis(), at);
        SetAxisValue(handle->anchorMax, axis(), at);
    }
}

RectGeometry Slider::TrackGeometry() const {
    // Anchors are fractions of the parent, so measuring the pointer against that same rectangle
    // keeps the handle under it.
    RectTransform* part = fillRect ? fillRect.Get() : handleRect.Get();
    if (part && part->ParentRect())
        return part->ParentRect()->Geometry();
    auto* own = GetComponent<RectTransform>();
    return own ? own->Geometry() : RectGeometry::Screen();
}

void Slider::SetFromPointer(Vec2 point) {
    // Checked on each event, so a slider switched off during a drag stops following the pointer.
    if (!IsInteractable())
        return;
    RectGeometry track = TrackGeometry();
    std::optional<Vec2> local = track.ToLocal(point);
    if (!local)
        return;
    float start = axis() == Axis::Horizontal ? track.rect.x : track.rect.y;
    float length = axis() == Axis::Horizontal ? track.rect.w : track.rect.h;
    if (length <= 0)
        return;
    // On a track starting at 20 with length 200, a local position of 70 gives 0.25, or 0.75 when
    // reversed.
    float n = Clamp01((AxisValue(*local, axis()) - start) / length);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data.position);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

}  // namespace engine
