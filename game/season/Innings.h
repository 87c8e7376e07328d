// The laws of one chase: how long an innings lasts and how many wickets a side has.
#pragma once

struct Innings {
    static constexpr int BALLS_PER_OVER = 6;
    static constexpr int DEFAULT_MAX_OVERS = 20;
    static constexpr int WICKETS_IN_AN_INNINGS = 10;
};
