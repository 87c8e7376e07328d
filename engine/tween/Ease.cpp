/*
 * Turns linear progress into eased progress by picking the formula of the requested curve.
 * Evaluate computes the other curves inline and hands the bounce and the two-sided elastic to
 * helpers. Nothing is stored between calls and t is not clamped, so callers keep it in [0, 1].
 * Results may leave that range midway, as the back and elastic curves do.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

namespace {

constexpr float BACK = 1.70158f;

// Four parabolas that meet at height 1. Since n equals d squared, the first reaches 1 at t = 1/d;
// the next starts there with u = -0.5/d, giving 0.25 + 0.75 = 1, and dips to 0.75 at 1.5/d.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        float u = t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (t < 2.5f / d) {
        float u = t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    float u = t - 2.625f / d;
    return n * u * u + 0.984375f;
}

float InOutElastic(float t) {
    const float c = (2 * PI) / 4.5f;
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Both halves give 0.5 at the middle, where the sine is -1, so the curve has no jump there.
    if (t < 0.5f)
        return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    const float c = (2 * PI) / 3;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InExpo:
            // Pinned because the power alone gives about 0.001 at t = 0, which would make a tween
            // start with a small jump.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InBack:
            return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (BACK + 1) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            const float b = BACK * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((b + 1) * 2 * t - b)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((b + 1) * (t * 2 - 2) + b) + 2) / 2;
        }
        case Ease::InElastic:
            if (t <= 0 || t >= 1)
                return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        case Ease::OutElastic:
            // Without the exact ends the formula would stop near 1.0005 at t = 1 instead of on the
            // target.
            if (t <= 0 || t >= 1)
                return t <= 0 ? 0 : 1;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::Punch:
            // Rises and settles back to the start: for "pop" effects.
            return t >= 1 ? 0 : std::sin(t * PI * 3) * (1 - t);
    }
    return t;
}

}  // namespace engine
