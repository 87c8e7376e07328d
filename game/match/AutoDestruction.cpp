/*
 * Waits Duration seconds in a coroutine, then destroys the whole object, not just this component.
 */
#include "game/match/AutoDestruction.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void AutoDestruction::Start() {
    StartCoroutine(DestroyLater());
}

engine::Routine AutoDestruction::DestroyLater() {
    co_await engine::WaitForSeconds(Duration);
    engine::Destroy(gameObject());
}
