// The bowler: runs in over 16 units on each ball and, at the release frame of his run clip,
// hands the ball to the match controller; then he swings through the delivery, in-swing or
// out-swing as the ball chosen moves, and follows through.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/AnimationEventRelay.h"
#include "game/match/BattingStyleData.h"

#include <vector>

class BallBezierFollow;

struct BowlerAnimations {
    BowlerAnimationEnum Action = BowlerAnimationEnum::idle;
    engine::AnimationClip BowlerAnimation;
};

class Bowler : public engine::Component {
  public:
    static constexpr float RUN_UP_LENGTH = 16;
    static constexpr float RUN_UP_SECONDS = 3;

    int runUpCache = 0;
    engine::Ref<BallBezierFollow> BallRef;
    // The ball he bowls this time, as the match chose it.
    DeliveryLength delivery = DeliveryLength::GoodLength;
    // The release frame of his run clip: the ball leaves his hand.
    engine::Event<> released;
    BowlerData* bowlerData = nullptr;
    engine::Ref<BowlerAnimationEventRelay> BowlerAnimationEventRelayRef;
    engine::Ref<engine::Animator> anim;
    engine::Ref<AnimationHandler> animHandler;
    std::vector<BowlerAnimations> bowlerAnimations;
    engine::Vec3 initPos{};
    engine::Vec3 runUpInitPos{};
    engine::Ref<engine::Transform> BowlingHandPosition;

    void Start() override;
    void StartRunUp();
    engine::Vec3 HandPosition() const;
    // The swing that shows the delivery bowled: its own, or for a ball that may swing either way
    // the way its flight bends after pitching (the match's random stream is not drawn on).
    BowlerAnimationEnum SwingAction() const;

  private:
    void OnRelease();
    void PlayAction(BowlerAnimationEnum action);
};
