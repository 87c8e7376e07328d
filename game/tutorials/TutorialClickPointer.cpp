/*
 * Keeps a pulsing hand on a target control. PointAt stores the target and offset, and LateUpdate
 * then calls Follow to place, hide or show the hand again as the target changes.
 */
#include "game/tutorials/TutorialClickPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void TutorialClickPointer::StartPointerAnimation() {
    if (!pointerImage)
        return;
    engine::Transform* hand = pointerImage->transform();
    // A cancelled pulse can leave the hand at, say, 1.1, so the scale goes back to 1 before the
    // new pulse starts.
    StopPointerAnimation();
    hand->SetLocalScale(engine::Vec3::One());
    engine::Engine::Tweens()
        .Scale(hand, {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_SECONDS)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetIgnoreTimeScale();
}

void TutorialClickPointer::StopPointerAnimation() {
    if (pointerImage)
        engine::Engine::Tweens().Cancel(pointerImage->transform());
}

void TutorialClickPointer::PointAt(engine::GameObject* newTarget, engine::Vec2 newOffset) {
    target = newTarget;
    offset = newOffset;
    if (!pointerImage)
        return;
    // Follow comes after this and may switch the hand off again at once, as it does for a null or
    // hidden target.
    pointerImage->gameObject()->SetActive(true);
    Follow();
    StartPointerAnimation();
}

void TutorialClickPointer::Hide() {
    target.Reset();
    StopPointerAnimation();
    if (pointerImage)
        pointerImage->gameObject()->SetActive(false);
}

bool TutorialClickPointer::IsPointing() const {
    return target && pointerImage && pointerImage->gameObject()->activeSelf();
}

void TutorialClickPointer::LateUpdate() {
    // The second test covers a target that is gone while the hand is still on: Follow then hides
    // it, and later frames have nothing to do.
    if (target || (pointerImage && pointerImage->gameObject()->activeSelf()))
        Follow();
}

void TutorialClickPointer::Follow() {
    if (!pointerImage)
        return;
    engine::GameObject* hand = pointerImage->gameObject();
    engine::GameObject* shown = target.Get();
    auto* spot = shown ? shown->GetComponent<engine::RectTransform>() : nullptr;
    // A target without a RectTransform has no position to follow and counts as hidden. The target
    // is kept, so the hand returns when a hidden control shows again.
    bool visible = spot && shown->activeInHierarchy();
    if (hand->activeSelf() != visible)
        hand->SetActive(visible);
    if (visible)
        pointerImage->rectTransform()->SetUiPosition(spot->WorldCenter() + offset);
}
