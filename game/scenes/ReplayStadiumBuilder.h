// The stadium playing a kept match again: the match's ground and pieces, a batting order that
// sends each pair in as it went in, and over the HUD a bar with the only controls the one
// watching has (skip to the end, pause, X1/X3/X5, back to the club), which keeps every touch
// off the match below.
#pragma once

#include "game/season/Scorecard.h"

class ReplayStadiumNames {
  public:
    static constexpr const char* CANVAS = "ReplayCanvas";
    static constexpr const char* BLOCKER = "ReplayBlocker";
    static constexpr const char* SKIP = "ReplaySkipButton";
    static constexpr const char* PAUSE = "ReplayPauseButton";
    static constexpr const char* SPEED = "ReplaySpeedButton";
    static constexpr const char* BACK = "ReplayBackButton";
    static constexpr const char* RESULT = "ReplayResultLine";
};

void BuildReplayStadium(MatchSheet sheet);
