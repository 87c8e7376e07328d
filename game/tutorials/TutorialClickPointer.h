// The pointing hand that shows which control a tutorial line is about, pulsing while it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/tutorials/TutorialPlacement.h"

#include <optional>

class TutorialClickPointer : public engine::Component {
  public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_SECONDS = 0.5f;

    // The hand; its pivot is the fingertip.
    engine::Ref<engine::Image> pointerImage;

    // Grows to 1.2 over 0.5 s and back, for ever.
    void StartPointerAnimation();
    void StopPointerAnimation();

    // Shows the hand touching the target's edge from outside, `offset.x` from its centre
    // (TutorialPlacement), following the target while it moves; the hand hides while the
    // target is gone or hidden.
    void PointAt(engine::GameObject* target, engine::Vec2 offset);
    void Hide();
    bool IsPointing() const;
    // Where the hand is on screen while it points, or will be once a hidden target shows.
    std::optional<engine::Rect> Bounds() const;

    void LateUpdate() override;

  private:
    static constexpr float HALF_TURN = 180;

    void Follow();
    TutorialPlacement::Hand HandFor(engine::Rect target) const;
    void Place(engine::Rect target);

    engine::Ref<engine::GameObject> target;
    engine::Vec2 offset;
};
