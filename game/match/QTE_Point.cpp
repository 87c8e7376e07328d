/*
 * Reacts to the ball entering and leaving a trigger volume, in a way chosen by qteType.
 * DetectionState arms the zone, and the first ball to enter disarms it, so it must be armed again
 * before it answers another entry. Entry either slows the match and switches the camera, or raises
 * detectButtonsEvent with true, which the exit answers with false.
 */
#include "game/match/QTE_Point.h"

#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/CameraManager.h"

void QTE_Point::Awake() {
    if (auto* trigger = GetComponent<engine::TriggerVolume>()) {
        trigger->onTriggerEnter.Add(this, [this](engine::TriggerVolume& o) { OnEnter(o); });
        trigger->onTriggerExit.Add(this, [this](engine::TriggerVolume& o) { OnExit(o); });
    }
}

void QTE_Point::Start() {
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
    // Arming and disarming both bring back the undetected colour.
    Paint(UnDetectedColor);
}

void QTE_Point::OnEnter(engine::TriggerVolume& other) {
    if (!CheckForQTE || !other.CompareTag(BallBezierFollow::BALL_TAG))
        return;
    CheckForQTE = false;
    if (qteType == QTE_Type::SlowMotionQTE) {
        // Under AutoSimulate_B time and buttons are left alone, yet the camera below still
        // switches.
        if (BDM && !BDM->AutoSimulate_B) {
            BDM->SetMatchTimeScale(SlowMotionScale());
            BDM->ShowButtons(true);
        }
        if (BDM && BDM->CM)
            BDM->CM->SwitchCamera(BDM->BowlerAngleCamBatsmanZoom.Get());
        return;
    }
    detectButtonsEvent.Invoke(true);
    Paint(DetectedColor);
}

void QTE_Point::OnExit(engine::TriggerVolume& other) {
    // CheckForQTE is not tested here because the entry has already cleared it.
    if (qteType != QTE_Type::DetectButtonsQTE || !other.CompareTag(BallBezierFollow::BALL_TAG))
        return;
    detectButtonsEvent.Invoke(false);
    Paint(DetectedColor);
}
