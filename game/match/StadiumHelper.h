// The boundary of the ground as circles: a point is inside when it is inside every circle.
#pragma once

#include "engine/core/Math.h"
#include "game/framework/Singleton.h"

#include <vector>

struct StadiumCircle {
    engine::Vec3 Point{};
    float Radius = 0;
};

class StadiumHelper : public BrevaneUtils::Boilerplates::Singleton<StadiumHelper> {
  public:
    std::vector<StadiumCircle> CirclesToCheckAgainst;

    // Height counts: the distance is measured in 3D.
    bool WithinBoundary(engine::Vec3 p) const;
};
