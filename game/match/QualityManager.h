// The match scene's developer panel: graphics quality, lights, shadows, post-processing, the
// shot-window assist, the debug overlays and a frame-rate readout.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SceneLight.h"

#include <vector>

class BallDataManager;

class QualityManager : public engine::Component {
  public:
    float timer = 0;
    float refresh = 0.5f;
    float avgFramerate = 0;
    engine::Ref<engine::Text> FPStext;
    float timelapse = 0;
    engine::Ref<engine::Toggle> PostProcToggle;
    engine::Ref<engine::Toggle> LightShadowToggle;
    engine::Ref<SceneLight> Light1;
    engine::Ref<SceneLight> Light2;
    engine::Ref<engine::Toggle> QTEAssistToggle;
    std::vector<engine::Ref<engine::GameObject>> QTEAssistObjects;
    engine::Ref<engine::Toggle> ExtraUI_Toggle;
    engine::Ref<engine::GameObject> QualityCanvasRef;
    engine::Ref<engine::GameObject> CameraButtonsCanvasRef;
    engine::Ref<engine::GameObject> PlayerStarButtonsCanvasRef;
    engine::Ref<engine::GameObject> DebugDataCanvasRef;
    engine::Ref<engine::GameObject> SlowMOSliderRef;
    engine::Ref<BallDataManager> BDMref;
    // The engine draws every level alike; the level is kept for what reads it.
    int qualityLevel = 2;

    void LowQuality() { SetQualityLevel(0); }
    void MedQuality() { SetQualityLevel(1); }
    void HighQuality() { SetQualityLevel(2); }
    void Light_Toggle(engine::GameObject* light);
    void TogglePostProcessin(engine::GameObject* postProcessing);
    void ToggleShadow();
    void ToggleQTEAssist();
    void ToggleExtraUI();
    // All eight direction buttons shown, or only the live ones, opposite to the toggle.
    void ToggleEightButtons(engine::Toggle* toggle);

    void Update() override;
    // One frame of the readout with the smoothed frame time `d`.
    void UpdateReadout(float d);

  private:
    void SetQualityLevel(int level);
};
