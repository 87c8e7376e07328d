// One fielder: chases a struck ball's announced landing points, catches a lofted ball on its
// first flight segment, or gathers it and ends the ball.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerVolume.h"
#include "game/framework/AnimationHandler.h"
#include "game/match/MatchTypes.h"

#include <string>

class FielderManager;
class BallBezierFollow;

class Fielder : public engine::Component {
  public:
    static constexpr const char* IDLE_CLIP = "Idle";
    static constexpr const char* RUNNING_CLIP = "Running";
    static constexpr const char* CATCH_CLIP = "DiveFallInPlaceCatch";
    // Follows the take by itself: the throw back after a gather, the ball held up after a catch.
    static constexpr const char* THROW_CLIP = "Throw";
    static constexpr float REACHED_DISTANCE = 0.001f;
    // How the take reads, for the pose only: a catch, and a dive to the ball's side when it
    // comes to him wide (further across than `DIVE_WIDTH` from his middle).
    static constexpr const char* CAUGHT_FLAG = "Caught";
    static constexpr const char* DIVE_LEFT_FLAG = "DiveLeft";
    static constexpr const char* DIVE_RIGHT_FLAG = "DiveRight";
    static constexpr float DIVE_WIDTH = 0.55f;

    float moveSpeed = 5;
    float FieldableRange = 60;
    bool chaseBall = false;
    FielderStratergy fs = FielderStratergy::Catch;
    engine::Vec3 ballInitPos{};
    engine::Ref<engine::Animator> anim;
    engine::Ref<FielderManager> FM_ref;
    // The ball ran into him; then, when he was told to take it, he held it in the air on its
    // first stroke segment, or stopped it otherwise.
    engine::Event<Fielder&> touched;
    engine::Event<Fielder&> caught;
    engine::Event<Fielder&> gathered;

    void Activate(float delay, engine::Vec3 fp, engine::Vec3 ip, FielderStratergy FS);
    void SetGroundReached(bool value, engine::Vec3 posToReach);
    void Deactivate();
    void ResetPosition();
    // Takes the ball that touched him: it stops and vanishes into his hands, caught or gathered.
    void TakeBall();
    bool GroundReachedFlag() const { return GroundReached; }
    int GroundNotices() const { return GroundReached_I; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine StartChase(float delay);
    void OnTriggerEnter(engine::TriggerVolume& other);
    void Chase(BallBezierFollow& ball);
    void Play(const char* clip);
    void ShowTake(bool caught, engine::Vec3 ballAt);

    int GroundReached_I = 0;
    bool GroundReached = false;
    engine::Ref<BallBezierFollow> BallRef;
    engine::Vec3 initPosition{};
    engine::Vec3 finalPos{};
    engine::Vec3 ballPos{};
    engine::Ref<AnimationHandler> animationHandler;
};
