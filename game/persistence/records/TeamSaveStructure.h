// Saved state of one national team: followers and the advertising channels bought.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TeamSaveStructure {
    static constexpr const char* CLASS_NAME = "TeamSaveStructure";

    std::string teamNationality;
    float teamFollowerCountShortNumber = 0;
    int32_t teamFollowerCountMagnitude = 0;
    std::vector<bool> teamChecklistState;

    bool operator==(const TeamSaveStructure&) const = default;
};
