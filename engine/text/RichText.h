// Rich-text markup to styled runs: size, colour, bold, italic, underline, uppercase, align, breaks.
#pragma once

#include "engine/text/TextTypes.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Tags: <size=n|+n|-n|n%|nem|npx> </size>, <color=#RGB[A]|#RRGGBB[AA]|name> <#RRGGBB> </color>,
// <b> <i> <u> <uppercase> (or <allcaps>) and their closers, <align=left|center|right> </align>,
// <br>. Tag names are case-blind and values may be quoted. Tags left open run to the end; a
// closer with nothing open is dropped; an unknown or malformed tag shows as plain text.
class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // The whole text as one unstyled run, tags and all.
    static std::vector<TextRun> Plain(std::string_view text);
    // What a label shows for the markup, as UTF-8 (tags removed, case applied).
    static std::string VisibleText(std::string_view markup);
    static std::optional<Color> ParseColor(std::string_view value);
    static std::optional<MarkupSize> ParseSize(std::string_view value);
};

}  // namespace engine
