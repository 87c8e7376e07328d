#include "game/match/Bowler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match/BallDataManager.h"

void Bowler::Start() {
    initPos = transform()->position();
    runUpInitPos = initPos + engine::Vec3{0, 0, RUN_UP_LENGTH};
    runUpCache = engine::Engine::Tweens()
                     .Move(transform(), initPos, RUN_UP_SECONDS)
                     .SetEase(engine::Ease::InSine)
                     .id();
    if (BowlerAnimationEventRelayRef) {
        engine::Ref<BallDataManager> bdm = BDM;
        BowlerAnimationEventRelayRef->AnimationEventCallDelegate = [bdm] {
            if (bdm)
                bdm->ThrowBall();
        };
    }
    if (!anim)
        engine::Log::Warning("Please add animator");
}

void Bowler::StartRunUp() {
    transform()->SetPosition(runUpInitPos);
    engine::Engine::Tweens().Cancel(runUpCache);
    runUpCache = engine::Engine::Tweens()
                     .Move(transform(), initPos, RUN_UP_SECONDS)
                     .SetEase(engine::Ease::InSine)
                     .id();
    for (const BowlerAnimations& entry : bowlerAnimations) {
        if (entry.Action == BowlerAnimationEnum::run && animHandler) {
            animHandler->PlayAnimationByName(entry.BowlerAnimation.name);
            return;
        }
    }
}

engine::Vec3 Bowler::HandPosition() const {
    return BowlingHandPosition ? BowlingHandPosition->position() : transform()->position();
}
