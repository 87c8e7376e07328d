/*
 * Runs a fielder after the ball and settles what his touching it means. Activate sets his targets
 * and starts the chase, FixedUpdate moves him, and the ball's ground notices switch a catcher from
 * the first landing to the later points. A touch only stops him and raises an event; the ball is
 * taken when TakeBall is called, which ends in a catch, a gather or, for a fielder's throw,
 * neither.
 */
#include "game/match/Fielder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/FielderManager.h"
#include "game/match/StadiumHelper.h"

using engine::Vec3;

void Fielder::Awake() {
    if (auto* trigger = GetComponent<engine::TriggerVolume>()) {
        trigger->onTriggerEnter.Add(
            this, [this](engine::TriggerVolume& other) { OnTriggerEnter(other); });
    }
    animationHandler = GetComponent<AnimationHandler>();
}

void Fielder::Start() {
    for (BallBezierFollow* ball : engine::Engine::FindObjectsOfType<BallBezierFollow>(true)) {
        if (ball->gameObject()->tag == BallBezierFollow::BALL_TAG)
            BallRef = ball;
    }
    // Looking at the centre at his own height keeps him from tilting.
    transform()->LookAt({0, transform()->position().y, 0});
    initPosition = transform()->position();
    if (BallRef) {
        BallRef->GroundPointReached.Add(this,
                                        [this](bool value, Vec3 p) { SetGroundReached(value, p); });
    }
}

void Fielder::OnDestroy() {
    if (BallRef)
        BallRef->GroundPointReached.Remove(this);
}

void Fielder::Play(const char* clip) {
    if (animationHandler)
        animationHandler->PlayAnimationByName(clip);
}

void Fielder::ShowTake(bool caught, Vec3 ballAt) {
    if (anim) {
        // Measured in his own space, so the side depends on where he faces: 0.8 sets DiveLeft,
        // -0.8 DiveRight, and 0.3 neither.
        float across = transform()->InverseTransformPoint(ballAt).x;
        anim->SetBool(CAUGHT_FLAG, caught);
        anim->SetBool(DIVE_LEFT_FLAG, across > DIVE_WIDTH);
        anim->SetBool(DIVE_RIGHT_FLAG, across < -DIVE_WIDTH);
    }
    Play(CATCH_CLIP);
}

void Fielder::Activate(float delay, Vec3 fp, Vec3 ip, FielderStratergy FS) {
    engine::Log::Debug(std::string("FS: ") + FielderStratergyName(FS));
    // ResetPosition brings him back to where he stands now, so this has to be read before he
    // moves.
    initPosition = transform()->position();
    finalPos = fp;
    ballInitPos = ip;
    fs = FS;
    GroundReached = false;
    GroundReached_I = 0;
    StartCoroutine(StartChase(delay));
}

engine::Routine Fielder::StartChase(float delay) {
    if (delay > 0)
        co_await engine::WaitForSecondsRealtime(delay);
    chaseBall = true;
    if (anim)
        anim->SetBool("Run", true);
    Play(RUNNING_CLIP);
}

// Each fielder that found the ball hears this, chasing or not; Activate overwrites what an idle
// one stored.
void Fielder::SetGroundReached(bool value, Vec3 posToReach) {
    finalPos = posToReach;
    GroundReached = value;
    ++GroundReached_I;
}

void Fielder::Deactivate() {
    // A chase still waiting out its delay would otherwise set chaseBall again after he was
    // stopped.
    StopAllCoroutines();
    chaseBall = false;
    if (anim)
        anim->SetBool("Run", false);
    Play(IDLE_CLIP);
}

void Fielder::ResetPosition() {
    Deactivate();
    // A fielder who held a catch stands with the ball aloft until the next ball.
    if (anim)
        anim->SetBool(CAUGHT_FLAG, false);
    transform()->SetPosition(initPosition);
}

void Fielder::FixedUpdate() {
    if (!chaseBall || !BallRef)
        return;
    StadiumHelper* stadium = StadiumHelper::Instance();
    if (stadium && !stadium->WithinBoundary(transform()->position()))
        return;
    Chase(*BallRef);
}

void Fielder::Chase(BallBezierFollow& ball) {
    Vec3 here = transform()->position();
    ballPos = ball.transform()->position();
    float step = moveSpeed * engine::Time::deltaTime();
    if (GroundReached || fs != FielderStratergy::Catch) {
        // He makes for whichever is nearer: with the final point 10 away and the ball 6, the ball.
        // The heights count in this comparison, but the run itself stays level.
        Vec3 target =
            Vec3::Distance(finalPos, here) < Vec3::Distance(ballPos, here) ? finalPos : ballPos;
        target.y = here.y;
        Vec3 to = target - here;
        float distance = to.Length();
        // At speed 5 and a tick of 0.02 s a step is 0.1, so with 0.08 left he lands on the target
        // instead of running past it.
        transform()->SetPosition(distance <= step ? target : here + to.Normalized() * step);
        if (distance > 1e-4f)
            transform()->LookAt(target);
    } else {
        // Until the ball has come down, a catcher waits under its first landing point and does not
        // follow its flight.
        Vec3 target{ballInitPos.x, here.y, ballInitPos.z};
        Vec3 to = target - here;
        float distance = to.Length();
        transform()->SetPosition(distance <= step ? target : here + to.Normalized() * step);
    }
    if (Vec3::Distance(transform()->position(), ballPos) <= REACHED_DISTANCE) {
        chaseBall = false;
        if (anim)
            anim->SetBool("Run", false);
        Play(IDLE_CLIP);
    }
}

void Fielder::OnTriggerEnter(engine::TriggerVolume& other) {
    if (!other.CompareTag(BallBezierFollow::BALL_TAG) || !BallRef)
        return;
    chaseBall = false;
    if (anim)
        anim->SetBool("Run", false);
    Play(IDLE_CLIP);
    touched.Invoke(*this);
}

void Fielder::TakeBall() {
    if (!BallRef)
        return;
    BallBezierFollow& ball = *BallRef;
    ball.StopFlight();
    ball.gameObject()->SetActive(false);
    // This plays the idle clip on the chasers, so it must come before ShowTake or it would replace
    // the catch clip.
    if (FM_ref)
        FM_ref->StopAllFielders();
    // Three things make a catch: the first segment, a stroke route and the Catch strategy. The
    // strategy is the one from his last Activate, or the default Catch if he was never sent.
    if (ball.routeToGo == 0 && ball.typeOfRoute == TypeOfRoute::BattingStrokeRoute &&
        fs == FielderStratergy::Catch) {
        Vec3 b = ball.transform()->position();
        transform()->LookAt({b.x, transform()->position().y, b.z});
        ShowTake(true, b);
        caught.Invoke(*this);
    } else if (ball.typeOfRoute == TypeOfRoute::FielderRoute) {
        return;
    } else {
        ShowTake(false, ball.transform()->position());
        gathered.Invoke(*this);
    }
}
