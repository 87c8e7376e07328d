// Records of the text system: alignment and overflow choices, styles and styled runs.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {

class Font;

// The faces a label draws with; bold text falls back to the regular face when there is no bold.
struct FontSet {
    const Font* regular = nullptr;
    const Font* bold = nullptr;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// What happens when text does not fit its box; either way it never spills out.
enum class TextOverflow {
    // Smaller down to the minimum size, then cut with an ellipsis.
    ShrinkToFit,
    // Cut with an ellipsis at the given size.
    Ellipsis,
};

// A font size as markup gives it: the label's own, absolute, offset from it, or a percentage.
struct MarkupSize {
    enum class Kind { Base, Absolute, Offset, Percent };
    Kind kind = Kind::Base;
    float value = 0;

    float Resolve(float base) const {
        switch (kind) {
            case Kind::Absolute:
                return value;
            case Kind::Offset:
                return base + value;
            case Kind::Percent:
                return base * value / 100.0f;
            case Kind::Base:
                break;
        }
        return base;
    }
    constexpr bool operator==(const MarkupSize&) const = default;
};

struct TextStyle {
    MarkupSize size;
    // None: the label's colour.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // None: the label's alignment.
    std::optional<HAlign> align;
    bool operator==(const TextStyle&) const = default;
};

// Text in one style; line breaks are '\n' inside the text.
struct TextRun {
    std::u32string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
