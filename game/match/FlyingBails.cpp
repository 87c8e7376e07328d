#include "game/match/FlyingBails.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/BallBezierFollow.h"

#include <algorithm>

void FlyingBails::Awake() {
    if (auto* trigger = GetComponent<engine::TriggerVolume>()) {
        trigger->onTriggerEnter.Add(
            this, [this](engine::TriggerVolume& other) { OnTriggerEnter(other); });
    }
}

// Only a delivery bowls the batsman; a throw that clips the stumps leaves them standing. The
// ball may already have stopped itself on the same touch, so its route says what it was.
void FlyingBails::OnTriggerEnter(engine::TriggerVolume& other) {
    if (!other.CompareTag(BallBezierFollow::BALL_TAG))
        return;
    auto* ball = other.gameObject()->GetComponent<BallBezierFollow>();
    if (ball && ball->typeOfRoute == TypeOfRoute::DeliveryRoute)
        Knock();
}

void FlyingBails::Knock() {
    if (!bails || Flying())
        return;
    restPosition = bails->localPosition();
    velocity = launchVelocity;
    flightTime = 0;
}

void FlyingBails::Rest() {
    flightTime = -1;
    bails->SetLocalPosition(restPosition);
    bails->SetLocalEulerAngles({});
}

void FlyingBails::Update() {
    if (!bails || !Flying())
        return;
    float dt = engine::Time::deltaTime();
    flightTime += dt;
    if (flightTime >= resetSeconds) {
        Rest();
        return;
    }
    engine::Vec3 at = bails->localPosition();
    if (at.y <= 0.02f && velocity.y <= 0)
        return;
    velocity.y -= GRAVITY * dt;
    at = at + velocity * dt;
    at.y = std::max(at.y, 0.02f);
    bails->SetLocalPosition(at);
    bails->SetLocalEulerAngles({flightTime * spinDegreesPerSecond, 0, flightTime * 200});
}
