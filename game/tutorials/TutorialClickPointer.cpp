/*
 * Keeps a pulsing hand on a tutorial's target and hides it while the target cannot be seen.
 * PointAt stores the target and offset, places the hand and starts the pulse; LateUpdate then
 * re-places it through Follow until Hide clears the target. Drawing and Bounds both go through
 * HandFor, so they agree on where the hand is.
 */
#include "game/tutorials/TutorialClickPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void TutorialClickPointer::StartPointerAnimation() {
    if (!pointerImage)
        return;
    engine::Transform* hand = pointerImage->transform();
    // A pulse cut short can leave the scale anywhere between 1 and 1.2, so the old tween is
    // cancelled and the scale reset before a new one starts.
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
    // Follow comes after this and may hide the hand again at once if the target is not visible.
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
    // The second test covers a target that has gone while the hand still shows: one more Follow
    // hides it.
    if (target || (pointerImage && pointerImage->gameObject()->activeSelf()))
        Follow();
}

void TutorialClickPointer::Follow() {
    if (!pointerImage)
        return;
    engine::GameObject* hand = pointerImage->gameObject();
    engine::GameObject* shown = target.Get();
    auto* spot = shown ? shown->GetComponent<engine::RectTransform>() : nullptr;
    bool visible = spot && shown->activeInHierarchy();
    if (hand->activeSelf() != visible)
        hand->SetActive(visible);
    if (visible)
        Place(spot->WorldBounds());
}

// Needs pointerImage, which both callers check first. The pivot is a fraction, so a hand 80 wide
// with pivot 0.5 passes 40.
TutorialPlacement::Hand TutorialClickPointer::HandFor(engine::Rect target) const {
    const engine::RectTransform* rect = pointerImage->rectTransform();
    const engine::Vec2 size = rect->size();
    return TutorialPlacement::PlaceHand(target, offset.x, size, rect->pivot.x * size.x,
                                        {0, 0, engine::UI_WIDTH, engine::UI_HEIGHT});
}

void TutorialClickPointer::Place(engine::Rect target) {
    const TutorialPlacement::Hand hand = HandFor(target);
    engine::RectTransform* rect = pointerImage->rectTransform();
    // The hand turns about its pivot, the fingertip, so the half turn does not move the point it
    // touches.
    pointerImage->transform()->SetLocalEulerAngles({0, 0, hand.pointsDown ? HALF_TURN : 0});
    rect->SetUiPosition(hand.fingertip);
}

// Visibility is not tested, so a hidden target still gives a rectangle.
std::optional<engine::Rect> TutorialClickPointer::Bounds() const {
    engine::GameObject* shown = target.Get();
    auto* spot = shown ? shown->GetComponent<engine::RectTransform>() : nullptr;
    if (!pointerImage || !spot)
        return std::nullopt;
    return HandFor(spot->WorldBounds()).bounds;
}
