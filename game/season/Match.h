// One fixture of a season and the tournament phases of the season screen.
#pragma once

#include <cstdint>

class Team;

struct Match {
    int MatchNo = 0;
    int MatchTarget = 0;
    int PlayerMatchScore = 0;
    // The opponent, or the user's team on the user's card; data assets outlive every fixture.
    ::Team* Team = nullptr;
    bool WinStatus = false;
};

enum class TournamentPhase : int32_t {
    Qualifiers = 0,
    SemiFinals = 1,
    Finals = 2,
};
