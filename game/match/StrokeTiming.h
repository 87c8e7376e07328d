// When a press of a shot button counts, as the striker is shown it: the buttons come up before
// the shot window opens, and a cue fills as the ball closes on the window. A press before the
// window is early and may be made again; a ball beaten after a press past the window is late.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/TriggerVolume.h"
#include "game/match/BallPhase.h"

class StrokeTiming {
  public:
    enum class Press { Early, InTime, Late, Spent };

    static constexpr const char* EARLY = "EARLY";
    static constexpr const char* LATE = "LATE";
    static constexpr const char* MISS = "MISS";

    // What a press in this phase of the ball is.
    static Press Judge(BallPhase phase);
    // How far a ball of this radius still has to go to touch the zone.
    static float DistanceToZone(engine::Vec3 ball, float ballRadius,
                                const engine::TriggerVolume& zone);

    // The buttons came up with the ball this far from the window.
    void Arm(float distance);
    // The ball is this far from the window now.
    void Track(float distance);
    void Open() { open = true; }
    // Remembers a late press, for the word of the miss.
    Press Pressed(BallPhase phase);
    // Between the buttons coming up and the window opening.
    bool Coming() const { return armed && !open; }
    bool Live() const { return open; }
    // 0 when the buttons come up, 1 from the moment the window opens.
    float Fill() const;
    // The word of a ball beaten with no stroke.
    const char* MissWord() const { return pressedLate ? LATE : MISS; }

  private:
    bool armed = false;
    bool open = false;
    bool pressedLate = false;
    float start = 0;
    float now = 0;
};
