/*
 * Turns drags, wheel steps and leftover speed into changes of the content's anchored position.
 * Movements given in UI space pass through MoveContent, which drops locked axes and converts
 * units; Overshoot then measures the correction and EnforceBounds sends it back through
 * MoveContent. During a drag LateUpdate samples the content's speed, and after release Glide
 * spends it, so both work in anchored units per second rather than UI units.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

constexpr float STOP_SPEED = 1.0f;

float SpanStart(const Rect& r, Axis axis) {
    return axis == Axis::Horizontal ? r.x : r.y;
}
float SpanLength(const Rect& r, Axis axis) {
    return axis == Axis::Horizontal ? r.w : r.h;
}

// How far the content's span must move to sit inside the view's (the start wins when the
// content is the smaller one).
float OvershootAlong(const Rect& content, const Rect& view, Axis axis) {
    float cStart = SpanStart(content, axis), cLength = SpanLength(content, axis);
    float vStart = SpanStart(view, axis), vLength = SpanLength(view, axis);
    // With a view from 0 to 100, content starting at 20 gives -20, while content from -250 to 50
    // gives 50.
    if (cLength <= vLength || cStart > vStart)
        return vStart - cStart;
    float cEnd = cStart + cLength, vEnd = vStart + vLength;
    return cEnd < vEnd ? vEnd - cEnd : 0;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

Vec2 ScrollRect::ContentScale() const {
    Affine2 w = content->ParentGeometry().world;
    // These lengths are the parent's scale along each axis, whatever its rotation. A scale near
    // zero counts as 1 so that MoveContent never divides by zero.
    float sx = std::hypot(w.a, w.b), sy = std::hypot(w.c, w.d);
    return {sx > 1e-6f ? sx : 1, sy > 1e-6f ? sy : 1};
}

void ScrollRect::MoveContent(Vec2 uiDelta) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    if (!horizontal)
        uiDelta.x = 0;
    if (!vertical)
        uiDelta.y = 0;
    Vec2 scale = ContentScale();
    c->SetAnchoredPosition(c->anchoredPosition() + Vec2{uiDelta.x / scale.x, uiDelta.y / scale.y});
}

Vec2 ScrollRect::Overshoot() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return {};
    Rect cb = c->WorldBounds(), vb = v->WorldBounds();
    return {horizontal ? OvershootAlong(cb, vb, Axis::Horizontal) : 0,
            vertical ? OvershootAlong(cb, vb, Axis::Vertical) : 0};
}

void ScrollRect::EnforceBounds() {
    if (movementType != MovementType::Clamped)
        return;
    Vec2 over = Overshoot();
    // Only the axis that hit its limit loses its speed, so a glide can go on along the other.
    if (over.x != 0)
        speed.x = 0;
    if (over.y != 0)
        speed.y = 0;
    if (over != Vec2{})
        MoveContent(over);
}

bool ScrollRect::ScrollBy(Vec2 uiDelta) {
    RectTransform* c = content.Get();
    if (!c)
        return false;
    const Vec2 before = c->anchoredPosition();
    speed = {};
    MoveContent(uiDelta);
    // The limits apply here even when movementType is Unrestricted, unlike in EnforceBounds.
    if (const Vec2 over = Overshoot(); over != Vec2{})
        MoveContent(over);
    return c->anchoredPosition() != before;
}

float ScrollRect::NormalizedPosition(Axis axis) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return 0;
    Rect cb = c->WorldBounds(), vb = v->WorldBounds();
    float range = SpanLength(cb, axis) - SpanLength(vb, axis);
    if (range <= 0)
        return 0;
    // A view starting at 0 over content starting at -50, with a range of 200, gives 50 / 200 =
    // 0.25.
    return Clamp01((SpanStart(vb, axis) - SpanStart(cb, axis)) / range);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return;
    Rect cb = c->WorldBounds(), vb = v->WorldBounds();
    float range = std::max(0.0f, SpanLength(cb, axis) - SpanLength(vb, axis));
    float offset = SpanStart(vb, axis) - SpanStart(cb, axis);
    Vec2 delta;
    // With that same offset of 50 and range of 200, a value of 0.5 moves the content by 50 - 100 =
    // -50, to start at -100. A range of 0 aligns the starts for every value.
    SetAxisValue(delta, axis, offset - Clamp01(value) * range);
    MoveContent(delta);
    SetAxisValue(speed, axis, 0);
}

void ScrollRect::OnDisable() {
    dragging = false;
    speed = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0)
        return;
    if (dragging) {
        Vec2 now = c->anchoredPosition();
        // Measured from where the content really went, so a drag held against a limit adds no
        // speed.
        Vec2 measured = (now - lastContentPosition) / dt;
        // Smooths out uneven pointer steps: a 0.02 s frame takes a fifth of the new measurement,
        // and one of 0.1 s or longer takes all of it.
        float blend = std::min(dt * 10.0f, 1.0f);
        speed = speed + (measured - speed) * blend;
        lastContentPosition = now;
    } else if (inertia) {
        Glide(dt);
    } else {
        speed = {};
    }
}

void ScrollRect::Glide(float dt) {
    if (speed == Vec2{})
        return;
    RectTransform* c = content.Get();
    c->SetAnchoredPosition(c->anchoredPosition() + speed * dt);
    // The power makes the slowdown independent of frame rate: two steps of half the time multiply
    // to the same factor as one. The factor alone would never reach zero, hence the cutoff at
    // STOP_SPEED.
    speed = speed * std::pow(decelerationRate, dt);
    if (speed.Length() < STOP_SPEED)
        speed = {};
    EnforceBounds();
}

bool ScrollRect::CanBeginDrag(const PointerEventData& /*data*/) const {
    return content && (horizontal || vertical);
}

// Needs content to be set, which CanBeginDrag tests.
void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    dragging = true;
    speed = {};
    dragStartPointer = data.position;
    dragStartContent = lastContentPosition = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!dragging || !c)
        return;
    // Restarting from the drag's first position keeps clamping from adding up: a pointer that went
    // 30 units past the limit must come back those 30 before the content moves again.
    c->SetAnchoredPosition(dragStartContent);
    MoveContent(data.position - dragStartPointer);
    EnforceBounds();
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    Vec2 wheel = data.scrollDelta;
    Vec2 move{-wheel.x, wheel.y};
    // A view that scrolls on one axis also accepts the other wheel axis when that one is stronger:
    // a wheel of (3, 1) on a vertical view becomes (0, -3), or -120 units at a sensitivity of 40.
    if (vertical && !horizontal && std::abs(wheel.x) > std::abs(wheel.y))
        move = {0, -wheel.x};
    if (horizontal && !vertical && std::abs(wheel.y) > std::abs(wheel.x))
        move = {wheel.y, 0};
    speed = {};
    MoveContent(move * scrollSensitivity);
    EnforceBounds();
}

}  // namespace engine
