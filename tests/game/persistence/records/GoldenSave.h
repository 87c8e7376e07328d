// The reference save: its bytes, its graph as JSON, and that graph built as Save records.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/records/Save.h"

namespace golden {

std::vector<uint8_t> Bytes();
nlohmann::ordered_json Json();
// Built field by field from the JSON, independently of the codec.
Save Records();

}  // namespace golden
