// Records shared by the widget toolkit: pointer input, axes, alignment, padding and colour maths.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

#include <optional>

namespace engine {

enum class PointerEventType { Down, Move, Up, Wheel };

// One pointer event in logical UI space (origin top-left, y down). The frame loop translates the
// platform's events into these; a wheel event carries no position of its own.
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    Vec2 position;
    // Wheel: x to the right, y away from the user.
    Vec2 wheel;

    static PointerEvent Down(Vec2 at) { return {PointerEventType::Down, at, {}}; }
    static PointerEvent Move(Vec2 at) { return {PointerEventType::Move, at, {}}; }
    static PointerEvent Up(Vec2 at) { return {PointerEventType::Up, at, {}}; }
    static PointerEvent Wheel(Vec2 amount) { return {PointerEventType::Wheel, {}, amount}; }
};

enum class Axis { Horizontal, Vertical };

// Where children sit inside a layout group's padded area.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
inline float AnchorFraction(TextAnchor anchor, Axis axis) {
    int index = static_cast<int>(anchor);
    int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static constexpr Padding All(float p) { return {p, p, p, p}; }
};

inline float AxisValue(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline void SetAxisValue(Vec2& v, Axis axis, float value) {
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}

inline Color Multiply(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}

// The inverse of an affine transform; none when it collapses an axis (a card turned edge-on).
inline std::optional<Affine2> Invert(const Affine2& t) {
    float det = t.a * t.d - t.b * t.c;
    if (std::abs(det) < 1e-9f)
        return std::nullopt;
    float ia = t.d / det, ib = -t.b / det, ic = -t.c / det, id = t.a / det;
    return Affine2{ia, ib, ic, id, -(ia * t.tx + ic * t.ty), -(ib * t.tx + id * t.ty)};
}

}  // namespace engine
