// Moves a figure's parts to show the clip its animator plays: a run's bob, a stroke's bat swing,
// raised arms for an umpire's signal or a catch.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FigurePose : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> bat;
    engine::Ref<engine::Transform> leftArm;
    engine::Ref<engine::Transform> rightArm;

    void LateUpdate() override;

  private:
    void PoseArms(float left, float right);
};
