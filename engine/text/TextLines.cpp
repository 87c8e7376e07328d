// Styled characters broken into measured lines; the metric half of text layout (no atlas).
#include "engine/text/TextLines.h"

#include "engine/text/Font.h"

namespace engine {

namespace {

// Floor for a character's size before the shrink scale is applied, so shrunk text can still go
// below it.
constexpr float MIN_SIZE = 1.0f;
constexpr float FIT_SLACK = 1e-3f;
constexpr char32_t ELLIPSIS = 0x2026;

// The lean pivots on the baseline, so only a part below it moves ink left. A glyph wholly above
// the baseline keeps its plain xMin.
float InkLeft(const StyledChar& c) {
    const GlyphMetrics& g = c.font->Glyph(c.codepoint);
    float lean = c.italic ? std::min(0.0f, g.yMin) * ITALIC_SHEAR : 0;
    return (g.xMin + lean) * c.size;
}

// The mirror case: the part above the baseline leans right, and the highest point sets how far.
float InkRight(const StyledChar& c) {
    const GlyphMetrics& g = c.font->Glyph(c.codepoint);
    float lean = c.italic ? std::max(0.0f, g.yMax) * ITALIC_SHEAR : 0;
    return (g.xMax + lean) * c.size;
}

// The horizontal extent of characters set one after another from a pen at zero.
class WidthMeter {
  public:
    void Add(const StyledChar& c) {
        // The previous character is held by value, so the meter can be copied and does not depend
        // on a vector that may grow or be cut.
        pen += TextLines::Kerning(previous ? &*previous : nullptr, c);
        // A blank moves the pen but not the extent, so trailing blanks have no width. With the pen
        // at 10, a blank of 5 leaves the width at 10; a following character of advance 8 makes it
        // 23.
        if (!TextLines::IsBlank(c.codepoint)) {
            left = std::min(left, pen + InkLeft(c));
            right = std::max(right, pen + std::max(TextLines::Advance(c), InkRight(c)));
        }
        pen += TextLines::Advance(c);
        previous = c;
    }
    // Measures on a copy, so Break can test a character before deciding which line takes it.
    float With(const StyledChar& c) const {
        WidthMeter next = *this;
        next.Add(c);
        return next.Width();
    }
    float Width() const { return right - left; }
    float Left() const { return left; }

    static WidthMeter Of(const std::vector<StyledChar>& chars) {
        WidthMeter meter;
        for (const StyledChar& c : chars) {
            meter.Add(c);
        }
        return meter;
    }

  private:
    // left and right start at the pen origin, so left stays at or below zero and a gap before the
    // first ink counts as width.
    float pen = 0, left = 0, right = 0;
    std::optional<StyledChar> previous;
};

// Closes the line at its last blank after a word (or, with none, before the character that
// did not fit) and returns what moves on to the next line.
TextLine Wrap(TextLine& line, std::vector<TextLine>& lines) {
    size_t cut = line.chars.size();
    bool inkBefore = false;
    for (size_t i = 0; i < line.chars.size(); ++i) {
        bool blank = TextLines::IsBlank(line.chars[i].codepoint);
        // Leading blanks are not cut points, since cutting there would leave a line with nothing
        // on it. For "red green b" the cut falls at index 9, leaving "red green" and moving "b"
        // on.
        if (blank && inkBefore) {
            cut = i;
        }
        inkBefore = inkBefore || !blank;
    }
    TextLine tail;
    if (cut < line.chars.size()) {
        // The + 1 drops the blank at the cut, so the next line does not begin with it.
        tail.chars.assign(line.chars.begin() + static_cast<std::ptrdiff_t>(cut) + 1,
                          line.chars.end());
        line.chars.resize(cut);
    }
    TextLines::Finish(line, nullptr);
    lines.push_back(std::move(line));
    return tail;
}

// Copies the whole style, so the dots keep its colour, size and underline. Three full stops stand
// in when the font lacks the single character.
std::vector<StyledChar> EllipsisFor(const StyledChar& style) {
    StyledChar dot = style;
    if (style.font->HasGlyph(ELLIPSIS)) {
        dot.codepoint = ELLIPSIS;
        return {dot};
    }
    dot.codepoint = '.';
    return {dot, dot, dot};
}

}  // namespace

float TextLines::Kerning(const StyledChar* previous, const StyledChar& c) {
    // A pair is kerned only within one font and size.
    if (previous == nullptr || previous->font != c.font || previous->size != c.size) {
        return 0;
    }
    return c.font->Kerning(previous->codepoint, c.codepoint) * c.size;
}

float TextLines::Advance(const StyledChar& c) {
    return c.font->Glyph(c.codepoint).advance * c.size;
}

// fonts.regular must be set: it is the fallback for missing bold, and measuring dereferences each
// character's font.
std::vector<StyledChar> TextLines::Flatten(const std::vector<TextRun>& runs, const FontSet& fonts,
                                           float baseSize, float scale, Color color) {
    std::vector<StyledChar> chars;
    for (const TextRun& run : runs) {
        StyledChar c;
        c.font = run.style.bold && fonts.bold != nullptr ? fonts.bold : fonts.regular;
        // The scale comes after the size is resolved, so spans with an absolute size shrink along
        // with the rest. Half of a base of 24 at scale 0.5 gives 6.
        c.size = std::max(MIN_SIZE, run.style.size.Resolve(baseSize)) * scale;
        c.color = run.style.color.value_or(color);
        c.italic = run.style.italic;
        c.underline = run.style.underline;
        c.align = run.style.align;
        for (char32_t cp : run.text) {
            c.codepoint = cp == '\t' ? U' ' : cp;
            // Other control characters are dropped, so "\r\n" makes one break.
            if (c.codepoint >= 0x20 || c.codepoint == '\n') {
                chars.push_back(c);
            }
        }
    }
    return chars;
}

void TextLines::Finish(TextLine& line, const StyledChar* terminator) {
    if (!line.chars.empty()) {
        line.style = line.chars.front();
    } else if (terminator != nullptr) {
        line.style = *terminator;
    }
    line.ascent = line.descent = line.height = 0;
    auto include = [&line](const StyledChar& c) {
        const FontMetrics& m = c.font->Metrics();
        line.ascent = std::max(line.ascent, m.ascender * c.size);
        line.descent = std::max(line.descent, m.descender * c.size);
        line.height = std::max(line.height, m.lineHeight * c.size);
    };
    for (const StyledChar& c : line.chars) {
        include(c);
    }
    if (terminator != nullptr) {
        include(*terminator);
    }
    WidthMeter meter = WidthMeter::Of(line.chars);
    line.width = meter.Width();
    line.inkLeft = meter.Left();
}

std::vector<TextLine> TextLines::Break(const std::vector<StyledChar>& chars, float maxWidth) {
    std::vector<TextLine> lines;
    TextLine line;
    WidthMeter meter;
    for (const StyledChar& c : chars) {
        if (c.codepoint == '\n') {
            Finish(line, &c);
            lines.push_back(std::move(line));
            line = {};
            meter = {};
            continue;
        }
        // Blanks do not cause a wrap; they hang at the end without width. The HasInk test lets a
        // first character wider than the limit stay, where wrapping it would only produce empty
        // lines.
        if (!IsBlank(c.codepoint) && HasInk(line) && meter.With(c) > maxWidth + FIT_SLACK) {
            line = Wrap(line, lines);
            // The moved characters now start from a pen at zero, so they are measured afresh.
            meter = WidthMeter::Of(line.chars);
        }
        line.chars.push_back(c);
        meter.Add(c);
    }
    // A final newline opens one more, empty line: "a\n" gives two lines, while no characters at
    // all give none.
    bool endsWithBreak = !chars.empty() && chars.back().codepoint == '\n';
    if (!line.chars.empty() || endsWithBreak) {
        Finish(line, endsWithBreak ? &chars.back() : nullptr);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool TextLines::HasInk(const TextLine& line) {
    for (const StyledChar& c : line.chars) {
        if (!IsBlank(c.codepoint)) {
            return true;
        }
    }
    return false;
}

float TextLines::Step(const TextLine& line, float lineSpacing) {
    return std::max(line.ascent + line.descent, line.height) * lineSpacing;
}

// The last line counted adds only its ascent and descent, without spacing below. Two lines of
// ascent 8, descent 2 and height 12 at spacing 1.5 take 18 + 10 = 28.
float TextLines::Height(const std::vector<TextLine>& lines, size_t count, float lineSpacing) {
    count = std::min(count, lines.size());
    float height = 0;
    for (size_t i = 0; i < count; ++i) {
        const TextLine& line = lines[i];
        height += i + 1 < count ? Step(line, lineSpacing) : line.ascent + line.descent;
    }
    return height;
}

void TextLines::AddEllipsis(TextLine& line, float maxWidth) {
    // A copy, since the characters may all be removed below and Finish then needs a style for the
    // line's height.
    StyledChar keep = line.style;
    const StyledChar& base = line.chars.empty() ? keep : line.chars.back();
    if (base.font == nullptr) {
        return;
    }
    // Built before the loop because base may refer to the last character, which the loop can
    // remove.
    std::vector<StyledChar> dots = EllipsisFor(base);
    for (;;) {
        // Blanks are trimmed before each try so that the dots sit right against a word.
        while (!line.chars.empty() && IsBlank(line.chars.back().codepoint)) {
            line.chars.pop_back();
        }
        std::vector<StyledChar> candidate = line.chars;
        candidate.insert(candidate.end(), dots.begin(), dots.end());
        if (WidthMeter::Of(candidate).Width() <= maxWidth + FIT_SLACK) {
            line.chars = std::move(candidate);
            break;
        }
        // Not even the dots fit, so the line is left empty.
        if (line.chars.empty()) {
            break;
        }
        line.chars.pop_back();
    }
    Finish(line, &keep);
}

}  // namespace engine
