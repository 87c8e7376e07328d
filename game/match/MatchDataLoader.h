// Loads the stadium geometry (field.json) and the strokes, deliveries and bowlers (bowling.json)
// into the asset database, checking every field.
#pragma once

#include <string>

class MatchDataLoader {
  public:
    static constexpr const char* FIELD_FILE = "field.json";
    static constexpr const char* BOWLING_FILE = "bowling.json";
    // The clip event at a stroke's contact frame.
    static constexpr const char* CONTACT_EVENT = "Contact";

    // False with a message naming the file and the field when the data cannot be used.
    static bool Load(const std::string& assetFolder, std::string& error);
};
