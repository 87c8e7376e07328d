// Saved state of one overseer (club owner).
#pragma once

#include <cstdint>
#include <string>

// Keeps money and followers as float and magnitude pairs beside plain text and number fields;
// SaveGraphBuilder writes CLASS_NAME as the record's type name and SaveGraphReader requires the
// same name back.
struct OverseerSaveStructure {
    static constexpr const char* CLASS_NAME = "OverseerSaveStructure";

    std::string overseerIdentifier;
    float overseerMoneyShortNumber = 0;
    int32_t overseerMoneyMagnitude = 0;
    float overseerFanFollowersShortNumber = 0;
    int32_t overseerFanFollowersMagnitude = 0;
    int32_t overseerControlMode = 0;
    std::string overseerAssignedTeam;
    std::string overseerSponsorName;

    bool operator==(const OverseerSaveStructure&) const = default;
};
