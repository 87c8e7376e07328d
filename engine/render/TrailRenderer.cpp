#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Sample(float now) {
    auto expired = std::find_if(points.begin(), points.end(),
                                [&](const Point& p) { return now - p.born < time; });
    points.erase(points.begin(), expired);
    if (!emitting)
        return;
    const Vec3 at = transform()->position();
    if (points.empty() || Vec3::Distance(points.back().position, at) >= minVertexDistance)
        points.push_back({at, now});
}

// The two corners of the ribbon at place i, across the way the trail runs there and across the
// line of sight, so the ribbon shows its face to the eye.
TrailRenderer::Edge TrailRenderer::EdgeAt(size_t i, Vec3 eye, float now, Vec3 lastSide) const {
    const Point& p = points[i];
    const Vec3 along =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    Vec3 side = Vec3::Cross(along, eye - p.position).Normalized();
    // Where the trail runs straight at the eye, the last direction across it serves.
    if (side == Vec3::Zero())
        side = lastSide;
    const float age = time > 0 ? Clamp01((now - p.born) / time) : 1;
    const float half = Lerp(startWidth, endWidth, age) * 0.5f;
    return {p.position - side * half, p.position + side * half,
            Color::Lerp(startColor, endColor, age)};
}

void TrailRenderer::AppendRibbon(Vec3 eye, float now, std::vector<RibbonVertex>& out) const {
    if (points.size() < 2)
        return;
    Vec3 side{1, 0, 0};
    Edge last = EdgeAt(0, eye, now, side);
    for (size_t i = 1; i < points.size(); ++i) {
        side = (last.right - last.left).Normalized();
        const Edge next = EdgeAt(i, eye, now, side == Vec3::Zero() ? Vec3{1, 0, 0} : side);
        out.insert(out.end(), {{last.left, last.color},
                               {last.right, last.color},
                               {next.left, next.color},
                               {next.left, next.color},
                               {last.right, last.color},
                               {next.right, next.color}});
        last = next;
    }
}

}  // namespace engine
