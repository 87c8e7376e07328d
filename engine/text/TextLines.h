// Styled characters broken into measured lines; the metric half of text layout (no atlas).
#pragma once

#include "engine/text/TextTypes.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

// Italics lean by this much per unit of height.
constexpr float ITALIC_SHEAR = 0.2f;
constexpr float NO_WRAP = std::numeric_limits<float>::infinity();

// One character with its style resolved to a face and a size.
struct StyledChar {
    char32_t codepoint = 0;
    const Font* font = nullptr;
    float size = 0;
    Color color;
    bool italic = false;
    bool underline = false;
    std::optional<HAlign> align;
};

struct TextLine {
    // The line's characters without its break; trailing blanks stay but take no width.
    std::vector<StyledChar> chars;
    // A character whose style stands for the line when it is empty (its break).
    StyledChar style;
    float ascent = 0;
    float descent = 0;
    // Baseline to baseline at a line spacing of 1.
    float height = 0;
    // From the leftmost ink (or the pen start) to the right end of the last non-blank.
    float width = 0;
    // How far ink reaches left of the pen start, zero or below.
    float inkLeft = 0;
};

class TextLines {
  public:
    // The runs' characters at `baseSize` times `scale` (markup sizes scale with it).
    static std::vector<StyledChar> Flatten(const std::vector<TextRun>& runs, const FontSet& fonts,
                                           float baseSize, float scale, Color color);
    // Hard breaks at '\n'; with a finite width, soft breaks at blanks, and inside a word that
    // is wider than the whole line.
    static std::vector<TextLine> Break(const std::vector<StyledChar>& chars, float maxWidth);
    // Height of the first `count` lines; the last of them counts without extra spacing.
    static float Height(const std::vector<TextLine>& lines, size_t count, float lineSpacing);
    // The step from this line's top to the next line's top.
    static float Step(const TextLine& line, float lineSpacing);
    // Cuts characters off the end until an ellipsis fits; drops even the ellipsis when the
    // width cannot hold it.
    static void AddEllipsis(TextLine& line, float maxWidth);
    static float Kerning(const StyledChar* previous, const StyledChar& c);
    static float Advance(const StyledChar& c);
    static bool HasInk(const TextLine& line);
    static bool IsBlank(char32_t c) { return c == ' ' || c == 0x3000; }
    static void Finish(TextLine& line, const StyledChar* terminator);
};

}  // namespace engine
