// The roaming intro camera: circles the ground's centre at a fixed offset.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RandomMoveThroughScene : public engine::Component {
  public:
    float currentRotation = 0;
    // Degrees per second.
    float speed = 12;
    engine::Vec3 radius{0, 28, -60};

    void Update() override;
};
