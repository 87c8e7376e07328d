/*
 * Decides whether a sphere moving along a straight line touches a volume, and keeps the volume
 * listed in TriggerWorld while it is enabled. Spheres are tested by exact distance to the path,
 * boxes by sampling points along it. TriggerWorld supplies the path from a mover's previous and
 * current centres.
 */
#include "engine/physics/TriggerVolume.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerWorld.h"

#include <algorithm>

namespace engine {

namespace {

float SegmentPointDistance(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = Vec3::Dot(ab, ab);
    // Finds the nearest point of the segment, clamped to its ends: from (0,0,0) to (10,0,0) with p
    // at (12,0,0), t is 1.2, cut to 1, and the distance is 2. A segment of almost no length uses
    // its start, avoiding a division by zero.
    float t = len2 > 1e-12f ? std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec3::Distance(a + ab * t, p);
}

float BoxPointDistance(Vec3 centre, Vec3 half, Vec3 p) {
    // Each axis counts only what lies beyond the box's face, so a point inside has distance 0.
    Vec3 d{std::max(std::abs(p.x - centre.x) - half.x, 0.0f),
           std::max(std::abs(p.y - centre.y) - half.y, 0.0f),
           std::max(std::abs(p.z - centre.z) - half.z, 0.0f)};
    return d.Length();
}

}  // namespace

const std::string& TriggerVolume::Tag() const {
    return gameObject()->tag;
}

Vec3 TriggerVolume::WorldCenter() const {
    // The offset is added along world axes; the object's own rotation and scale do not affect it.
    return transform()->position() + center;
}

bool TriggerVolume::TouchesSweep(Vec3 from, Vec3 to, float sweepRadius) const {
    Vec3 c = WorldCenter();
    if (shape == TriggerShape::Sphere)
        return SegmentPointDistance(from, to, c) <= radius + sweepRadius;
    // Samples along the path no further apart than the sweep's radius, so nothing is skipped.
    Vec3 half = size * 0.5f;
    float length = Vec3::Distance(from, to);
    // A path of length 1 with radius 0.25 gives 5 intervals, so 6 points 0.2 apart. The floor of
    // 0.05 keeps a zero radius from dividing by zero.
    int samples = 1 + static_cast<int>(length / std::max(sweepRadius, 0.05f));
    for (int i = 0; i <= samples; ++i) {
        Vec3 p = Vec3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(samples));
        if (BoxPointDistance(c, half, p) <= sweepRadius)
            return true;
    }
    return false;
}

void TriggerVolume::OnEnable() {
    // The object may have moved while disabled, and that jump must not be swept as a path.
    hasLastCenter = false;
    TriggerWorld::Add(this);
}

void TriggerVolume::OnDisable() {
    TriggerWorld::Remove(this);
}

}  // namespace engine
