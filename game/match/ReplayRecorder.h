// Keeps what a match needs to be played again while it is played: the random stream where the
// stadium opened and where the first pair went in, the frame play began on, and each input the
// player gave with the frame it came on.
#pragma once

#include "game/season/Scorecard.h"

#include <cstdint>

class ReplayRecorder {
  public:
    // The stadium has opened: the stream as it stands sets the field.
    void Open();
    // The first pair goes in: frames count from here, and the match's settings of the moment.
    void Begin(bool autoOn, int speed);
    bool Begun() const { return begun; }
    // An input now; ignored before play began.
    void Note(MatchInput::Kind kind, int value = 0);
    // A pair as it went in, noted as an input of its own.
    void NotePair(const ReplayBatter& striker, const ReplayBatter& partner);
    // Frames since play began; 0 before.
    int Step() const;
    const MatchReplay& Replay() const { return replay; }

  private:
    MatchReplay replay;
    int64_t firstFrame = 0;
    bool begun = false;
};
