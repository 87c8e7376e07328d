/*
 * Passes speed changes on to the engine's time scale, or parks them in `held` during a pause.
 */
#include "game/match/MatchClock.h"

#include "engine/core/Time.h"

using engine::Time;

void MatchClock::SetTimeScale(float scale) {
    if (paused) {
        held = scale;
        return;
    }
    Time::SetTimeScale(scale);
}

void MatchClock::TogglePause() {
    if (!paused) {
        // Must be read before the scale drops to 0, or play would resume at 0. Paused at 3 and set
        // to 5 meanwhile, it resumes at 5.
        held = Time::timeScale();
        paused = true;
        Time::SetTimeScale(0);
    } else {
        paused = false;
        Time::SetTimeScale(held);
    }
}

SceneTimeScale MatchClock::NextSpeed(SceneTimeScale now) {
    switch (now) {
        case SceneTimeScale::speedUp:
            return SceneTimeScale::speedUp5;
        case SceneTimeScale::speedUp5:
            return SceneTimeScale::standard;
        // Standard and any speed outside the cycle enter it here.
        default:
            return SceneTimeScale::speedUp;
    }
}

SceneTimeScale MatchClock::SpeedFor(bool autoSimulate) {
    return autoSimulate ? SceneTimeScale::speedUp : SceneTimeScale::standard;
}

std::string MatchClock::SpeedLabel(SceneTimeScale speed) {
    return "X" + std::to_string(static_cast<int>(speed));
}
