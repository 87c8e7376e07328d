/*
 * Rotates a fixed offset about the vertical axis by elapsed time, one lap in 30 seconds at speed
 * 12.
 */
#include "game/match/RandomMoveThroughScene.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RandomMoveThroughScene::Update() {
    currentRotation += engine::Time::deltaTime() * speed;
    transform()->SetPosition(engine::Quat::Euler({0, currentRotation, 0}) * radius);
}
