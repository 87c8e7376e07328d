// Saved season state: the current match and season and one entry per fixture in each list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MatchProgressionSaveStructure {
    static constexpr const char* CLASS_NAME = "MatchProgressionSaveStructure";

    int32_t MatchNo = 0;
    int32_t SeasonNo = 0;
    std::vector<std::string> MatchNationPool;
    std::vector<int32_t> MatchTargetList;
    std::vector<int32_t> PlayerMatchScoreList;
    std::vector<bool> WinStatusList;

    bool operator==(const MatchProgressionSaveStructure&) const = default;
};
