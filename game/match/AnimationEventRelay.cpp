/*
 * Subscribes to the animator on its own object and calls the delegate for events whose name
 * matches.
 */
#include "game/match/AnimationEventRelay.h"

#include "engine/core/GameObject.h"

void AnimationEventRelay::SendAnimationCall() {
    if (AnimationEventCallDelegate)
        AnimationEventCallDelegate();
}

void AnimationEventRelay::Awake() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->onEvent.Add(this, [this](const std::string& name) {
            // eventName is read as each event fires, so it may be set after Awake.
            if (name == eventName)
                SendAnimationCall();
        });
    }
}

void AnimationEventRelay::OnDestroy() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->onEvent.Remove(this);
}
