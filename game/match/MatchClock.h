// The match's clock: the pause, the speed held while paused, and the speed button's cycle.
#pragma once

#include "game/match/MatchTypes.h"

#include <string>

class MatchClock {
  public:
    // Every change of the match's speed goes through here: while paused it is kept for the
    // moment play goes on, so nothing but the pause ends a pause.
    void SetTimeScale(float scale);
    // Pauses at the speed of the moment, or goes on at the speed held.
    void TogglePause();
    // The match is over and its end runs on the clock as it stands: the pause is let go.
    void Release() { paused = false; }
    bool IsPaused() const { return paused; }

    // The speed button's cycle: X3, X5, X1, X3.
    static SceneTimeScale NextSpeed(SceneTimeScale now);
    // The speed of a match the computer bats, and of one the user bats.
    static SceneTimeScale SpeedFor(bool autoSimulate);
    static std::string SpeedLabel(SceneTimeScale speed);

  private:
    float held = 1;
    bool paused = false;
};
