/*
 * Resolves anchors, pivot, size and transform into a rectangle in local space, whose origin is the
 * pivot, and a matrix from there to UI space. Geometry asks the nearest ancestor with a rect for
 * its own geometry first, up to the screen, and recomputes this on every call. A caller that
 * already holds the parent's geometry can use GeometryIn and skip that climb. The setters work the
 * same sums backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetParts.h"

namespace engine {

std::optional<Vec2> RectGeometry::ToLocal(Vec2 ui) const {
    std::optional<Affine2> inverse = Invert(world);
    // A matrix flattened by a zero scale has no inverse, so no point maps back and Contains
    // answers false.
    if (!inverse)
        return std::nullopt;
    return inverse->Apply(ui);
}

bool RectGeometry::Contains(Vec2 ui) const {
    std::optional<Vec2> local = ToLocal(ui);
    return local && rect.w > 0 && rect.h > 0 && rect.Contains(*local);
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Vec3 p = transform()->localPosition();
    transform()->SetLocalPosition({value.x, value.y, p.z});
}

// Position and sizeDelta stay as they are, so the resulting rectangle may move or change size.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentGeometry().rect;
    float span = axis == Axis::Horizontal ? parent.w * (anchorMax.x - anchorMin.x)
                                          : parent.h * (anchorMax.y - anchorMin.y);
    // sizeDelta is what the anchors' span leaves over: in a parent 200 wide with anchors 0.25 and
    // 0.75 the span is 100, so a size of 160 stores 60.
    SetAxisValue(sizeDelta, axis, size - span);
}

RectTransform* RectTransform::ParentRect() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (RectTransform* rt = WidgetParts::Of(*o).rect)
            return rt;
    }
    return nullptr;
}

RectGeometry RectTransform::ParentGeometry() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Geometry() : UiSystem::Instance().ScreenOf(*gameObject());
}

RectGeometry RectTransform::Geometry() const {
    return GeometryIn(ParentGeometry());
}

Vec2 RectTransform::SizeIn(const Rect& parent) const {
    return {parent.w * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 low{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    Vec2 high{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
    // The pivot picks the point between the anchors: with x anchors at 50 and 150 and a pivot of
    // 0.5, positions count from 100.
    return low + (high - low).Scale(pivot);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 size = SizeIn(parent);
    // Placed so that the pivot falls on (0, 0): a width of 100 with pivot 0.5 starts at -50.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectGeometry RectTransform::GeometryIn(const RectGeometry& parent) const {
    Vec2 pivotAt = AnchorReference(parent.rect) + anchoredPosition();
    // Rotation and scale apply first, about the pivot, then the move into the parent's space, then
    // the parent's own matrix. Another order would swing the widget around the wrong point.
    return {RectIn(parent.rect), parent.world * Affine2::Translate(pivotAt) * LocalLinear()};
}

Vec2 RectTransform::size() const {
    Rect r = rect();
    return {r.w, r.h};
}

Vec2 RectTransform::WorldCenter() const {
    RectGeometry g = Geometry();
    return g.ToUi(g.rect.Center());
}

Vec2 RectTransform::UiPosition() const {
    return Geometry().world.Apply({0, 0});
}

void RectTransform::SetUiPosition(Vec2 point) {
    RectGeometry parent = ParentGeometry();
    std::optional<Vec2> local = parent.ToLocal(point);
    if (!local)
        return;
    // Undoes the sum in GeometryIn, so the pivot lands on the given point. When the parent cannot
    // be inverted the position is left alone.
    SetAnchoredPosition(*local - AnchorReference(parent.rect));
}

Affine2 RectTransform::LocalLinear() const {
    Transform* t = transform();
    Quat q = t->localRotation();
    Vec3 s = t->localScale() * feedbackScale;
    if (q == Quat::Identity())
        return Affine2::Scale({s.x, s.y});
    // An orthographic look along z: each local axis keeps only its on-screen part.
    Vec3 xAxis = q * Vec3{1, 0, 0};
    // A turn of 60 degrees about y leaves the x axis an on-screen part of 0.5, so the widget looks
    // half as wide.
    Vec3 yAxis = q * Vec3{0, 1, 0};
    return {xAxis.x * s.x, xAxis.y * s.x, yAxis.x * s.y, yAxis.y * s.y, 0, 0};
}

}  // namespace engine
