/*
 * Finds the clip for a run count in a list and plays it by name. The first entry with matching
 * Runs wins, so a later duplicate is not reached. The name is returned even when there is no
 * animHandler to play it.
 */
#include "game/match/Umpire.h"

#include "engine/core/Log.h"

void Umpire::Start() {
    if (!animHandler)
        animHandler = GetComponent<AnimationHandler>();
}

std::string Umpire::PlayAnimation(int runs) {
    // Only warns; the search below still runs.
    if (runs == 0 &&
        (umpireAnimationClips.empty() || umpireAnimationClips[0].AnimationName != "Out"))
        engine::Log::Warning("PLEASE add 0th element as OUT animation in umpireAnimationClips");
    for (const UmpireAnimationClips& entry : umpireAnimationClips) {
        if (entry.Runs != runs)
            continue;
        if (entry.AnimationName == "null")
            engine::Log::Warning(entry.AnimationName + " error in assigning an animation");
        if (animHandler)
            animHandler->PlayAnimationByName(entry.AnimationName);
        return entry.AnimationName;
    }
    return {};
}
