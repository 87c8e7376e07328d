/*
 * Each frame turns the animator's clip name and time into a body offset, a bat angle and arm
 * angles. The first matching name decides, so one kind of motion shows at a time.
 */
#include "game/match/FigurePose.h"

#include "engine/core/Math.h"

#include <cmath>

namespace {

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

void FigurePose::PoseArms(float left, float right) {
    if (leftArm)
        leftArm->SetLocalEulerAngles({0, 0, left});
    // Negated so that equal arguments raise the arms as mirror images.
    if (rightArm)
        rightArm->SetLocalEulerAngles({0, 0, -right});
}

void FigurePose::LateUpdate() {
    if (!anim)
        return;
    const std::string& clip = anim->CurrentClipName();
    float t = anim->NormalizedTime();
    bool playing = anim->IsPlaying();
    float bob = 0, swing = 0, left = 0, right = 0;
    // The absolute sine bounces between 0 and 0.12 and never dips below ground level.
    if (playing && (Contains(clip, "run") || Contains(clip, "Running") || anim->GetBool("Run")))
        bob = std::abs(std::sin(anim->ClipTime() * 12.0f)) * 0.12f;
    else if (playing && (Contains(clip, "Out") || Contains(clip, "Catch")))
        left = right = 160 * std::sin(engine::PI * engine::Clamp01(t));
    else if (playing && (Contains(clip, "Four") || Contains(clip, "Six")))
        left = right = Contains(clip, "Six") ? 170 : 90;
    else if (playing && !clip.empty() && bat)
        swing = -150 * std::sin(engine::PI * engine::Clamp01(t));
    // Written even when zero, which returns the parts to rest once a clip stops.
    if (body)
        body->SetLocalPosition({0, bob, 0});
    if (bat)
        bat->SetLocalEulerAngles({swing, 0, 0});
    PoseArms(left, right);
}
