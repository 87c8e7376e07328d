// The developer panel's switches and its frame-rate readout.
#include "game/match/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/match/BallDataManager.h"

#include <string>

namespace {

// A missing toggle counts as off, so ToggleShadow then turns shadows off on both lights.
bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

void QualityManager::SetQualityLevel(int level) {
    qualityLevel = level;
    engine::Log::Debug("Quality level " + std::to_string(level));
}

void QualityManager::Light_Toggle(engine::GameObject* light) {
    // Flips the light's own active state; no toggle is read, so each call reverses the last.
    if (light)
        light->SetActive(!light->activeSelf());
}

void QualityManager::TogglePostProcessin(engine::GameObject* postProcessing) {
    if (postProcessing)
        postProcessing->SetActive(IsOn(PostProcToggle));
}

void QualityManager::ToggleShadow() {
    LightShadows shadows = IsOn(LightShadowToggle) ? LightShadows::Soft : LightShadows::None;
    if (Light1)
        Light1->shadows = shadows;
    if (Light2)
        Light2->shadows = shadows;
}

void QualityManager::ToggleQTEAssist() {
    bool on = IsOn(QTEAssistToggle);
    for (const auto& object : QTEAssistObjects)
        Show(object, on);
}

void QualityManager::ToggleExtraUI() {
    bool on = IsOn(ExtraUI_Toggle);
    // The list holds pointers to the members, which avoids copying the references; Show passes
    // over those that are unset.
    for (const auto* object :
         {&QualityCanvasRef, &CameraButtonsCanvasRef, &PlayerStarButtonsCanvasRef,
          &DebugDataCanvasRef, &SlowMOSliderRef}) {
        Show(*object, on);
    }
}

void QualityManager::Update() {
    UpdateReadout(engine::Time::smoothDeltaTime());
}

// Samples the rate about once per refresh instead of every frame, so the number stays readable.
// One call loads the timer, later calls count it down, and the call that reaches zero takes the
// sample.
void QualityManager::UpdateReadout(float d) {
    if (timer <= 0) {
        timer = refresh;
    } else {
        timer -= d;
        // The test on d keeps the division defined. The cast drops the fraction: a frame time of
        // 0.016 gives 62.5, shown as 62.
        if (timer <= 0 && d > 0)
            avgFramerate = static_cast<float>(static_cast<int>(1.0f / d));
    }
    if (FPStext)
        FPStext->text = std::to_string(static_cast<int>(avgFramerate)) + " FPS";
}

void QualityManager::ToggleEightButtons(engine::Toggle* toggle) {
    // Inverted on purpose: a toggle that is on clears the flag.
    if (toggle && BDMref)
        BDMref->ShowEightButtons_B = !toggle->isOn();
}
