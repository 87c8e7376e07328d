// The wicketkeeper behind the striker's stumps. He takes no part in the match's result: he
// crouches, and rises to take a delivery that comes through to him, the ball vanishing into his
// gloves (only its look: the ball flies on unseen, as the match expects).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/AnimationHandler.h"

class BallBezierFollow;

class Keeper : public engine::Component {
  public:
    static constexpr const char* TAKE_CLIP = "Take";
    // How far in front of him he starts to rise for the ball, and where his gloves close.
    static constexpr float TAKE_REACH = 2.6f;
    static constexpr float GLOVES_AHEAD = 0.35f;

    engine::Ref<BallBezierFollow> BallRef;
    engine::Ref<engine::Animator> anim;
    engine::Ref<AnimationHandler> animHandler;

    engine::Vec3 InitialPosition() const { return initialPos; }
    bool BallInGloves() const { return ballHidden; }

    void Start() override;
    void LateUpdate() override;

  private:
    void ShowBall(BallBezierFollow& ball, bool shown);
    engine::Vec3 initialPos{};
    bool taking = false;
    bool ballHidden = false;
};
