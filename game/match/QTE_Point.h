// A zone on the delivery's path: the slow-motion zone shows the shot buttons and slows time, the
// detection zone opens the shot window while the ball is inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/match/MatchTypes.h"

class QTE_Point : public engine::Component {
  public:
    static constexpr float DEFAULT_SLOW_MOTION = 0.3f;

    engine::Ref<engine::Slider> SlowMotionSlider;
    bool CheckForQTE = false;
    QTE_Type qteType = QTE_Type::SlowMotionQTE;
    engine::Event<bool> detectButtonsEvent;
    // The ball reached the slow-motion zone: time may slow to the scale.
    engine::Event<float> slowMotionEvent;
    engine::Ref<engine::Image> DetectionImage1;
    engine::Ref<engine::Image> DetectionImage2;
    engine::Color UnDetectedColor{0, 1, 1, 1};
    engine::Color DetectedColor{1, 0, 0, 1};

    void DetectionState(bool state);
    float SlowMotionScale() const;

    void Awake() override;
    void Start() override;

  private:
    void OnEnter(engine::TriggerVolume& other);
    void OnExit(engine::TriggerVolume& other);
    void Paint(engine::Color color);
};
