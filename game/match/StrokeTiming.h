// When a press of a shot button counts, as the striker is shown it: the buttons come up before
// the shot window opens, and a cue fills as the ball closes on the window and drains while the
// ball crosses it. A press before the window is early and may be made again; a press after it,
// while the buttons still show, is late.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerVolume.h"
#include "game/match/BallPhase.h"

class StrokeTiming {
  public:
    enum class Press { Early, InTime, Late, Spent };
    // Where the ball is against the window, as the buttons show it.
    enum class Stage { Idle, Coming, Live, Past };

    static constexpr const char* EARLY = "EARLY";
    static constexpr const char* LATE = "LATE";
    static constexpr const char* MISSED = "MISSED";

    // What a press in this phase of the ball is.
    static Press Judge(BallPhase phase);
    // How far a ball of this radius still has to go to touch the zone.
    static float DistanceToZone(engine::Vec3 ball, float ballRadius,
                                const engine::TriggerVolume& zone);
    // How far a ball of this radius travels through the zone, moving along `direction`.
    static float SpanOfZone(engine::Vec3 direction, float ballRadius,
                            const engine::TriggerVolume& zone);

    // The ball and the zone of the shot window; kept from ball to ball.
    void Watch(engine::TriggerVolume* ball, engine::TriggerVolume* zone);
    // A new delivery: nothing shown, no press remembered.
    void NewBall();
    // The buttons came up.
    void Arm();
    // Reads where the ball is now; once a frame while the buttons show.
    void Follow();
    void Open();
    void Close();
    // Remembers a late press, for the word of the miss.
    Press Pressed(BallPhase phase);

    Stage Now() const { return stage; }
    // Between the buttons coming up and the window opening.
    bool Coming() const { return stage == Stage::Coming; }
    bool Live() const { return stage == Stage::Live; }
    // 0 when the buttons come up, 1 when the window opens, then down to 0 as the ball crosses it.
    float Fill() const;
    // The word of a ball beaten with no stroke.
    const char* MissWord() const { return pressedLate ? LATE : MISSED; }

  private:
    engine::Vec3 BallAt() const;
    float BallRadius() const;

    engine::Ref<engine::TriggerVolume> ball;
    engine::Ref<engine::TriggerVolume> zone;
    Stage stage = Stage::Idle;
    bool pressedLate = false;
    // Coming: the distance to the window when the buttons came up, and now.
    float start = 0;
    float now = 0;
    // Where the ball was when the buttons came up, which gives the way it moves; where it
    // entered the window, and the length of its crossing.
    engine::Vec3 armedAt{};
    engine::Vec3 entry{};
    float span = 0;
    float crossed = 0;
};
