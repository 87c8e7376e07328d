// The save file's bytes from a Save and back: the .NET binary serialization of the record graph,
// identical to what the game's class library writes.
#pragma once

#include "engine/serialization/Result.h"
#include "game/persistence/records/Save.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SaveCodec {
  public:
    static constexpr const char* DEFAULT_LIBRARY =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Never empty: the graph of every Save can be written.
    static std::vector<uint8_t> Encode(const Save& save,
                                       const std::string& libraryName = DEFAULT_LIBRARY);
    // Bytes after the message end are ignored; any library name is accepted.
    static engine::nrbf::Result<Save> Decode(std::span<const uint8_t> bytes);
};
