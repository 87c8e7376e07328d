// Saved state of one player of the pool.
#pragma once

#include <cstdint>
#include <string>

struct PlayerSaveStructure {
    static constexpr const char* CLASS_NAME = "PlayerSaveStructure";

    std::string playerNationality;
    std::string playerName;
    float playerConfidence = 0;
    int32_t playerInjuryLevel = 0;
    bool playerSelection = false;

    bool operator==(const PlayerSaveStructure&) const = default;
};
