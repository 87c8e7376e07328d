#include "game/match/Keeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/BallBezierFollow.h"

void Keeper::Start() {
    initialPos = transform()->position();
    if (!animHandler)
        animHandler = GetComponent<AnimationHandler>();
}

void Keeper::ShowBall(BallBezierFollow& ball, bool shown) {
    ballHidden = !shown;
    if (auto* renderer = ball.GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(shown);
}

void Keeper::LateUpdate() {
    BallBezierFollow* ball = BallRef.Get();
    if (!ball)
        return;
    // He stands behind the striker's stumps, so a ball closing on him is still in front; it
    // stays in his gloves until it is back in the bowler's hand.
    const float ahead = ball->transform()->position().z - initialPos.z;
    if (!ball->gameObject()->activeSelf() || ahead > TAKE_REACH) {
        taking = false;
        if (ballHidden)
            ShowBall(*ball, true);
        return;
    }
    // Only a delivery that gets past the striker comes to him, not a stroke.
    if (!ball->IsFlying() || ball->typeOfRoute != TypeOfRoute::DeliveryRoute)
        return;
    if (!taking) {
        taking = true;
        if (animHandler)
            animHandler->PlayAnimationByName(TAKE_CLIP);
    }
    if (!ballHidden && ahead <= GLOVES_AHEAD)
        ShowBall(*ball, false);
}
