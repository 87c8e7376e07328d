/*
 * Turns the ball's passage through a trigger volume into a slow-motion request or a shot window,
 * as qteType decides. DetectionState arms the zone, and the ball's entry disarms it, so it has to
 * be armed again before it responds to another entry.
 */
#include "game/match/QTE_Point.h"

#include "game/match/BallBezierFollow.h"

void QTE_Point::Awake() {
    if (auto* trigger = GetComponent<engine::TriggerVolume>()) {
        trigger->onTriggerEnter.Add(this, [this](engine::TriggerVolume& o) { OnEnter(o); });
        trigger->onTriggerExit.Add(this, [this](engine::TriggerVolume& o) { OnExit(o); });
    }
}

void QTE_Point::Start() {
    // Set without notifying, so placing the default does not set off the slider's listeners.
    if (SlowMotionSlider)
        SlowMotionSlider->SetValueWithoutNotify(DEFAULT_SLOW_MOTION);
}

float QTE_Point::SlowMotionScale() const {
    return SlowMotionSlider ? SlowMotionSlider->value() : DEFAULT_SLOW_MOTION;
}

void QTE_Point::Paint(engine::Color color) {
    if (DetectionImage1)
        DetectionImage1->color = color;
    if (DetectionImage2)
        DetectionImage2->color = color;
}

void QTE_Point::DetectionState(bool state) {
    CheckForQTE = state;
    Paint(UnDetectedColor);
}

void QTE_Point::OnEnter(engine::TriggerVolume& other) {
    if (!CheckForQTE || !other.CompareTag(BallBezierFollow::BALL_TAG))
        return;
    CheckForQTE = false;
    if (qteType == QTE_Type::SlowMotionQTE) {
        slowMotionEvent.Invoke(SlowMotionScale());
        return;
    }
    detectButtonsEvent.Invoke(true);
    Paint(DetectedColor);
}

void QTE_Point::OnExit(engine::TriggerVolume& other) {
    // CheckForQTE is not tested here, because entry has already cleared it; testing it would leave
    // the window open.
    if (qteType != QTE_Type::DetectButtonsQTE || !other.CompareTag(BallBezierFollow::BALL_TAG))
        return;
    detectButtonsEvent.Invoke(false);
    Paint(DetectedColor);
}
