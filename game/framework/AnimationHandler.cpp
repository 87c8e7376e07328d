/*
 * Awake turns the clip list into two lists that share its indexes, names and per-state settings,
 * and playback searches the first to read the second. Until Awake has run, playing a name
 * therefore finds nothing, while length lookups read the clip list directly.
 */
#include "game/framework/AnimationHandler.h"

#include "engine/core/Log.h"

void AnimationHandler::Awake() {
    if (!anim)
        anim = GetComponent<engine::Animator>();
    // A list set beforehand wins; with neither list nor animator, all lists stay empty.
    if (animClipList.empty() && anim)
        animClipList = anim->clips;
    // Emptied first so that a repeated Awake does not add each clip twice.
    ClipNames.clear();
    AnimationStateDataList.clear();
    for (size_t i = 0; i < animClipList.size(); ++i) {
        ClipNames.push_back(animClipList[i].name);
        AnimationStateData state;
        state.stateNumber = static_cast<int>(i);
        state.StateName = animClipList[i].name;
        // The scene sets the figure's blend once; every state starts with it.
        state.normalizedTransitionDuration = normalizedTransitionDuration;
        AnimationStateDataList.push_back(state);
    }
}

void AnimationHandler::PlayAnimationByName(const std::string& name) {
    engine::Log::Debug("Animation to find: " + name);
    for (size_t i = 0; i < ClipNames.size(); ++i) {
        if (ClipNames[i] != name)
            continue;
        engine::Log::Debug("Found at: " + std::to_string(i));
        if (!anim)
            return;
        anim->speed = AnimationStateDataList[i].animationSpeed;
        // The blend is given as a share of the clip being left.
        const engine::AnimationClip* leaving = anim->CurrentClip();
        // A share of 0.25 leaving a 2-second clip blends for 0.5 seconds; with no current clip the
        // share itself counts as seconds.
        float seconds = AnimationStateDataList[i].normalizedTransitionDuration *
                        (leaving ? leaving->length : 1);
        anim->CrossFade(name, seconds);
    }
}

float AnimationHandler::GetAnimationLength(const std::string& name) const {
    for (size_t i = 0; i < animClipList.size(); ++i) {
        if (animClipList[i].name == name) {
            engine::Log::Debug("Found at: " + std::to_string(i));
            return animClipList[i].length;
        }
    }
    engine::Log::Warning("ANIMATION NOT FOUND!");
    return 1;
}

bool AnimationHandler::AnimatorIsPlaying() {
    const engine::AnimationClip* clip = anim ? anim->CurrentClip() : nullptr;
    // Refreshed on each call, even when nothing plays; 0 without a current clip.
    currentAnimationDuration = clip ? clip->length : 0;
    return anim && anim->IsPlaying();
}
