// A kept match's replay as three lines of the records file: the numbers, the inputs (each the
// frames since the one before, a letter for what it was, capital when it came between frames,
// and its value) and the pairs as they went in. Read back strictly.
#pragma once

#include "game/season/Scorecard.h"

#include <string>

class ReplayCodec {
  public:
    static constexpr const char* NUMBERS = "replay";
    static constexpr const char* INPUTS = "inputs";
    static constexpr const char* PAIRS = "pairs";

    // The three lines, each ending in a line break; nothing for a match with no replay.
    static std::string Encode(const MatchReplay& replay);
    // The three lines' texts after their keys.
    static bool Decode(const std::string& numbers, const std::string& inputs,
                       const std::string& pairs, MatchReplay& replay);

    static std::string EncodeInputs(const std::vector<MatchInput>& inputs);
    static bool DecodeInputs(const std::string& text, std::vector<MatchInput>& inputs);
};
