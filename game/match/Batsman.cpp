/*
 * Plays the batsman's swings and turns a stroke into a flight of the ball. A stroke is started in
 * one step and hit in a later one: HitFromButtonPreProcessor caches it, stops the ball and plays
 * the clip, and MakeContact then settles runs, launch angle and fielding before SendBallOnRoute
 * launches. The contact frame of a clip only raises contactFrame; nothing here calls MakeContact
 * in answer. Misses and feints play clips without touching the ball or the cached stroke.
 */
#include "game/match/Batsman.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/CameraManager.h"

namespace {

// The highest roll of Out, One, Two and Four per star rating; the rest of 0 to 100 is Six.
constexpr int RUN_TABLE[4][4] = {
    {10, 52, 94, 99},
    {10, 32, 85, 95},
    {10, 20, 40, 80},
    {10, 15, 20, 50},
};

}  // namespace

RunsEnum Batsman::RunFromRoll(int star, int roll) {
    // The first limit not below the roll wins, and its column is cast straight to RunsEnum, so the
    // columns must keep the order of the enum. With 4 stars a roll of 10 is Out, 15 One, 20 Two,
    // 50 Four and 51 Six; with 1 star only 100 is Six.
    const int* row = RUN_TABLE[std::clamp(star, 1, 4) - 1];
    for (int i = 0; i < 4; ++i) {
        if (roll <= row[i])
            return static_cast<RunsEnum>(i);
    }
    return RunsEnum::Six;
}

RunsEnum Batsman::RandomRunFromRunTable() const {
    return RunFromRoll(BatsmanStar, engine::Random::Range(0, RUN_TABLE_ROLLS));
}

void Batsman::Start() {
    if (!animHandler)
        animHandler = GetComponent<AnimationHandler>();
    // The speeds are copied once, so a later change to a BallSpeed field does not reach the map.
    // The keys are the values RunDataSetter gives to runs.
    BallRunsToBallSpeed = {{1, BallSpeed1}, {2, BallSpeed2}, {4, BallSpeed4}, {6, BallSpeed6}};
    if (BatsmanAnimationEventRelayRef) {
        BatsmanAnimationEventRelayRef->AnimationEventCallDelegate = [this] {
            contactFrame.Invoke();
        };
    }
}

void Batsman::HitFromButtonPreProcessor(BattingStyleData* b, bool runstoCalc) {
    // Cached before the null check, so a null stroke also clears the last one and MakeContact then
    // does nothing.
    BSDcache = b;
    runstoCalcCache = runstoCalc;
    if (!b)
        return;
    if (BallRef)
        BallRef->StopFlight();
    StartStroke(b);
}

void Batsman::HitFromButtonPreProcessorHardMode(BattingStyleData* b, bool runstoCalc) {
    HardMode = true;
    HitFromButtonPreProcessor(b, runstoCalc);
}

void Batsman::StepAcross(BattingStrokes stroke) {
    if (stroke != BattingStrokes::CoverDrive && stroke != BattingStrokes::SquareCut &&
        stroke != BattingStrokes::Pull)
        return;
    engine::Vec3 to = transform()->localPosition() - engine::Vec3{STEP_ACROSS, 0, 0};
    engine::Engine::Tweens().MoveLocal(transform(), to, STEP_ACROSS_SECONDS).SetIgnoreTimeScale();
}

void Batsman::StartStroke(BattingStyleData* b) {
    bs = b->battingStrokes;
    if (animHandler)
        animHandler->PlayAnimationByName(b->AnimationClip.name);
    StepAcross(bs);
}

void Batsman::MissTheShot(BattingStyleData* b) {
    if (!b)
        return;
    bs = b->battingStrokes;
    if (animHandler)
        animHandler->PlayAnimationByName(b->AnimationClip.name);
    StepAcross(bs);
}

void Batsman::MakeContact() {
    if (!BSDcache)
        return;
    if (CM)
        CM->CutToStrokeCamera(bs);
    if (runstoCalcCache)
        RunDataSetter();
    else
        RunDataSetter(BSDcache->runsToMake);
    SendBallOnRoute();
}

void Batsman::RunDataSetter() {
    RunDataSetter(RandomRunFromRunTable());
}

void Batsman::RunDataSetter(RunsEnum value) {
    angle = static_cast<float>(engine::Random::Range(LAUNCH_ANGLE_MIN, LAUNCH_ANGLE_MAX + 1));
    static constexpr int OUT_RUNS[] = {1, 2, 4};
    switch (value) {
        case RunsEnum::Out:
            // Out still needs a distance to hit the ball, so one is drawn here; the wicket itself
            // depends on the fielding, not on this value.
            runs = OUT_RUNS[engine::Random::Range(0, 3)];
            fielderStratergy = FielderStratergy::Catch;
            break;
        case RunsEnum::One:
            runs = 1;
            fielderStratergy = FielderStratergy::NoCatch;
            break;
        case RunsEnum::Two:
            runs = 2;
            fielderStratergy = FielderStratergy::NoCatch;
            break;
        case RunsEnum::Four:
            runs = 4;
            fielderStratergy = FielderStratergy::Catch;
            break;
        case RunsEnum::Six:
            runs = 6;
            fielderStratergy = FielderStratergy::NoCatch;
            return;
        default:
            return;
    }
    // These two drives stay on the ground: angle 0 puts the middle control point on the chord, and
    // the halved bounces stay at 0 too. This overrides even the Catch of an Out roll, while a Six
    // has returned above and keeps its lofted angle.
    if (bs == BattingStrokes::StraightDrive || bs == BattingStrokes::CoverDrive) {
        angle = 0;
        fielderStratergy = FielderStratergy::AvoidOut;
    }
}

void Batsman::SendBallOnRoute() {
    if (!BallRef || !BRG2)
        return;
    BallBezierFollow& ball = *BallRef;
    ball.ResetRoute(4, 0.5f, TypeOfRoute::BattingStrokeRoute, BallRunsToBallSpeed[runs]);
    // Hard mode lasts for one launch and has the last word on fielding, over AvoidOut as well;
    // runs and angle stay as set.
    if (HardMode) {
        HardMode = false;
        fielderStratergy = FielderStratergy::Catch;
    }
    // A stroke flight reads neither the delivery length nor the fielder position, so both are mere
    // fillers.
    BRG2->GenerateRoutesPreProcessor(6, TypeOfRoute::BattingStrokeRoute, angle,
                                     DeliveryLength::BouncerLength, bs, runs, {}, fielderStratergy);
    ball.StartCache(0);
    contact.Invoke(runs);
    engine::Log::Debug(std::string("FS: ") + FielderStratergyName(fielderStratergy));
}

void Batsman::MoveToPosition(engine::Vec3 point, float inTime) {
    engine::Vec3 to = transform()->position();
    // Height and z are kept, so he only slides sideways along his crease.
    to.x = point.x;
    engine::Engine::Tweens().Move(transform(), to, inTime).SetIgnoreTimeScale();
}

std::string Batsman::ShowDisappointedAnim() {
    if (DisappointedAnimations.empty())
        return {};
    // The upper bound of Range is left out, so the size itself is never drawn; the empty list has
    // to return earlier.
    const auto& clip = DisappointedAnimations[engine::Random::Range(
        0, static_cast<int>(DisappointedAnimations.size()))];
    if (animHandler)
        animHandler->PlayAnimationByName(clip.name);
    return clip.name;
}

void Batsman::PlayFeint(BattingStyleData* b) {
    if (b && animHandler)
        animHandler->PlayAnimationByName(b->AnimationClip.name);
}

void Batsman::PlayAndMiss() {
    if (animHandler && animHandler->anim && animHandler->anim->CurrentClipName() == STANCE_CLIP)
        animHandler->PlayAnimationByName(MISS_CLIP);
}
