// 2D affine transform that carries a draw's local coordinates into logical UI space.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty (columns (a, b) and (c, d) are the local axes).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * DEG2RAD;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    // Scale, then rotation, both about the pivot: how a widget squashes and turns about its pivot.
    static Affine2 About(Vec2 pivot, float degrees, Vec2 scale) {
        return Translate(pivot) * Rotate(degrees) * Scale(scale) * Translate(Vec2{} - pivot);
    }

    // The transform that applies `o` first, then this one.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace engine
