/*
 * Builds the name and state lists from the clip list on waking, and finds a clip's length by a
 * linear search of that list.
 */
#include "game/match/AnimationHandler.h"

#include "engine/core/Log.h"

void AnimationHandler::Awake() {
    // Cleared first so a repeated Awake does not double the entries.
    ClipNames.clear();
    AnimationStateDataList.clear();
    for (size_t i = 0; i < animClipList.size(); ++i) {
        ClipNames.push_back(animClipList[i].name);
        AnimationStateData state;
        state.stateNumber = static_cast<int>(i);
        state.StateName = animClipList[i].name;
        AnimationStateDataList.push_back(state);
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
