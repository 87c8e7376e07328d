// The records file's text: one block of lines per kept match, each ball a few letters (the
// runs, how a wicket fell, where the stroke went, and the batting pair only where it is not the
// one the last ball left), so three hundred seasons stay small. Read back strictly: anything
// else is no records file.
#pragma once

#include "game/season/Scorecard.h"

#include <optional>
#include <string>
#include <vector>

class RecordsCodec {
  public:
    static constexpr const char* HEADER = "crease-records 1";

    static std::string Encode(const std::vector<MatchSheet>& matches);
    // None, with why, when the text is not a whole records file.
    static std::optional<std::vector<MatchSheet>> Decode(const std::string& text, std::string& why);

    static std::string EncodeBalls(const std::vector<BallFacts>& balls);
    static bool DecodeBalls(const std::string& text, std::vector<BallFacts>& balls);
};
