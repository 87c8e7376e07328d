/*
 * Moves the bowler in from his mark, reports the release and picks the clip that follows it. Start
 * keeps his placed position as the end of the run and ties the animation relay to OnRelease, so it
 * must come before the first StartRunUp. At the release, OnRelease raises the event and then lets
 * SwingAction read the ball in flight.
 */
#include "game/match/Bowler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match/BallBezierFollow.h"

void Bowler::Start() {
    initPos = transform()->position();
    runUpInitPos = initPos + engine::Vec3{0, 0, RUN_UP_LENGTH};
    runUpCache = engine::Engine::Tweens()
                     .Move(transform(), initPos, RUN_UP_SECONDS)
                     .SetEase(engine::Ease::InSine)
                     .id();
    if (BowlerAnimationEventRelayRef)
        BowlerAnimationEventRelayRef->AnimationEventCallDelegate = [this] { OnRelease(); };
    if (!anim)
        engine::Log::Warning("Please add animator");
}

void Bowler::StartRunUp() {
    transform()->SetPosition(runUpInitPos);
    // The last tween is cancelled first, or two would pull at one transform.
    engine::Engine::Tweens().Cancel(runUpCache);
    runUpCache = engine::Engine::Tweens()
                     .Move(transform(), initPos, RUN_UP_SECONDS)
                     .SetEase(engine::Ease::InSine)
                     .id();
    PlayAction(BowlerAnimationEnum::run);
}

void Bowler::PlayAction(BowlerAnimationEnum action) {
    for (const BowlerAnimations& entry : bowlerAnimations) {
        if (entry.Action == action && animHandler) {
            animHandler->PlayAnimationByName(entry.BowlerAnimation.name);
            return;
        }
    }
}

void Bowler::OnRelease() {
    // Listeners run before the check, so a ball they launch here already counts as flying; without
    // one no swing is played.
    released.Invoke();
    if (BallRef && BallRef->IsFlying() && BallRef->typeOfRoute == TypeOfRoute::DeliveryRoute)
        PlayAction(SwingAction());
}

BowlerAnimationEnum Bowler::SwingAction() const {
    const auto index = static_cast<size_t>(delivery);
    // A length with no entry is treated as Random, which leaves the choice to the flight.
    SwingType swing =
        bowlerData && index < bowlerData->BowlingStyles.size() && bowlerData->BowlingStyles[index]
            ? bowlerData->BowlingStyles[index]->swingType
            : SwingType::Random;
    if (swing == SwingType::InSwing)
        return BowlerAnimationEnum::inSwing;
    if (swing == SwingType::OutSwing)
        return BowlerAnimationEnum::outSwing;
    // Seen from the bowler, a ball that moves on to his right after pitching comes into a
    // right-handed striker.
    const BallBezierFollow* ball = BallRef.Get();
    if (!ball || ball->routes.size() < 2)
        return BowlerAnimationEnum::inSwing;
    // From x 0.1 to 0.3 the bend is 0.2, an inSwing; from 0.3 to 0.1 it is an outSwing. No bend
    // counts as inSwing.
    float bend = ball->routes[1].controlPoints[2].x - ball->routes[1].controlPoints[0].x;
    return bend >= 0 ? BowlerAnimationEnum::inSwing : BowlerAnimationEnum::outSwing;
}

engine::Vec3 Bowler::HandPosition() const {
    return BowlingHandPosition ? BowlingHandPosition->position() : transform()->position();
}
