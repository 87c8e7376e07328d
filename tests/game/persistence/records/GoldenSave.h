// The reference save: its bytes, its graph as JSON, and that graph built as Save records.
#pragma once

#include "game/persistence/records/Save.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace golden {

std::vector<uint8_t> Bytes();
nlohmann::ordered_json Json();
// Built field by field from the JSON, independently of the codec.
Save Records();

}  // namespace golden
