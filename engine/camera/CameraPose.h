// What a camera shows: where the eye is, what it looks at and how wide its lens is.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct CameraPose {
    Vec3 eye{0, 5, -10};
    Vec3 target{};
    // Vertical, in degrees.
    float fieldOfView = 60;
};

}  // namespace engine
