// The root of the save file's record graph. A list or the season record that no saveable filled
// is absent (null in the file), which is not the same as empty.
#pragma once

#include "game/persistence/records/MatchProgressionSaveStructure.h"
#include "game/persistence/records/MerchandiseSaveStructure.h"
#include "game/persistence/records/OverseerSaveStructure.h"
#include "game/persistence/records/PlayerSaveStructure.h"
#include "game/persistence/records/TeamSaveStructure.h"

#include <optional>
#include <vector>

struct Save {
    static constexpr const char* CLASS_NAME = "Save";

    std::optional<std::vector<MerchandiseSaveStructure>> merchandiseList;
    std::optional<std::vector<PlayerSaveStructure>> playerList;
    std::optional<std::vector<TeamSaveStructure>> teamList;
    std::optional<std::vector<OverseerSaveStructure>> overseerList;
    std::optional<MatchProgressionSaveStructure> matchProgression;

    bool operator==(const Save&) const = default;
};
