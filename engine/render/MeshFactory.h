// Generated meshes, centred on the origin with Y up: the parts the stadium and figures are made of.
#pragma once

#include "engine/render/MeshData.h"

namespace engine {

// Sizes below zero and segment counts below the minimum are raised to it (with a warning).
class MeshFactory {
  public:
    // A plane on XZ facing +Y, split into subdivisions x subdivisions squares.
    static MeshData Plane(float width, float depth, int subdivisions = 1);
    static MeshData Box(Vec3 size);
    static MeshData Sphere(float radius, int segments = 24, int rings = 16);
    // Along Y, with both end caps.
    static MeshData Cylinder(float radius, float height, int segments = 24);
    // Along Y; `height` is end to end including the two half spheres, at least 2 x radius.
    // `rings` is per half sphere.
    static MeshData Capsule(float radius, float height, int segments = 24, int rings = 8);
};

}  // namespace engine
