// Knocks the bails off when a delivered ball hits the stumps: they fly up and back, tumbling,
// fall to the grass, and are back in their grooves a few seconds later for the next ball.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"

class FlyingBails : public engine::Component {
  public:
    static constexpr float GRAVITY = 9.81f;

    engine::Ref<engine::Transform> bails;
    // Their launch, in the stumps' frame: up and towards the keeper.
    engine::Vec3 launchVelocity{0.6f, 3.2f, -2.4f};
    float spinDegreesPerSecond = 720;
    float resetSeconds = 3;

    void Awake() override;
    void Update() override;
    void Knock();
    bool Flying() const { return flightTime >= 0; }

  private:
    void OnTriggerEnter(engine::TriggerVolume& other);
    void Rest();
    engine::Vec3 restPosition{};
    engine::Vec3 velocity{};
    float flightTime = -1;
};
