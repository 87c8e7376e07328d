// Lays styled text into a box: wrapping, alignment, shrink-to-fit and ellipsis, glyph quads out.
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Absorbs float rounding in sums of advances. TextLines breaks lines with the same tolerance; a
// tighter one here would reject lines that Break had just accepted.
constexpr float FIT_SLACK = 1e-3f;
// Halvings of the size range when shrinking: ends within a fraction of a unit of the best fit.
constexpr int SHRINK_STEPS = 12;
// Floor for the base size when shrinking, applied even if the def's minimum is zero or negative.
constexpr float MIN_FONT_SIZE = 1.0f;

// Cuts a quad to the box, moving its texture window (and its lean) with the cut. Leaning quads
// are cut only at the top and bottom; their lean is already counted in the line widths.
std::optional<GlyphQuad> ClipToBox(GlyphQuad q, float width, float height) {
    // Sideways shift per unit of height, kept so that the skew can be worked out again once the
    // height has changed.
    float lean = q.skew / q.rect.h;
    // Amounts to cut, zero where the quad is inside. A quad at y -5 with height 20 loses 5 from
    // the top, and its texture window loses the same quarter.
    float top = std::max(0.0f, -q.rect.y);
    float bottom = std::max(0.0f, q.rect.Bottom() - height);
    if (top + bottom >= q.rect.h) {
        return std::nullopt;
    }
    float vScale = q.uv.h / q.rect.h;
    q.uv.y += top * vScale;
    q.uv.h -= (top + bottom) * vScale;
    q.rect.y += top;
    q.rect.h -= top + bottom;
    // rect.x belongs to the bottom edge and the skew carries the top edge sideways. Raising the
    // bottom edge therefore moves its left end along the slant; cutting the top does not move it.
    q.rect.x += bottom * lean;
    q.skew = q.rect.h * lean;
    if (q.skew != 0) {
        return q;
    }
    float left = std::max(0.0f, -q.rect.x);
    float right = std::max(0.0f, q.rect.Right() - width);
    if (left + right >= q.rect.w) {
        return std::nullopt;
    }
    float hScale = q.uv.w / q.rect.w;
    q.uv.x += left * hScale;
    q.uv.w -= (left + right) * hScale;
    q.rect.x += left;
    q.rect.w -= left + right;
    return q;
}

// The floor keeps the one-pixel thickness in AddUnderlines, 1 / PixelsPerUnit, from dividing by
// zero.
float PixelsPerUnit(const TextLayoutDef& def) {
    return std::max(def.pixelsPerUnit, 0.01f);
}

// In a box 200 wide, a line of 150 starts at 25 when centred and 50 when right-aligned. Layout
// truncates before placing, so a line exceeds the box by no more than the slack.
float AlignedX(HAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case HAlign::Center:
            return (boxWidth - lineWidth) / 2;
        case HAlign::Right:
            return boxWidth - lineWidth;
        case HAlign::Left:
            break;
    }
    return 0;
}

// Clamped at zero so that text taller than the box starts at its top edge rather than above it.
float AlignedY(VAlign align, float boxHeight, float textHeight) {
    switch (align) {
        case VAlign::Middle:
            return std::max(0.0f, (boxHeight - textHeight) / 2);
        case VAlign::Bottom:
            return std::max(0.0f, boxHeight - textHeight);
        case VAlign::Top:
            break;
    }
    return 0;
}

}  // namespace

TextLayout::TextLayout(FontSet fontSet, GlyphAtlas& glyphAtlas)
    : fonts(fontSet), atlas(glyphAtlas) {}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextLayoutDef& def) {
    return Layout(def.richText ? RichText::Parse(text) : RichText::Plain(text), def);
}

// The order matters: Fit picks the scale and breaks the lines, Truncate drops what still does not
// fit, and Place aligns by the sizes that remain.
TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutDef& def) {
    TextLayoutResult out;
    out.fontSize = def.fontSize;
    if (fonts.regular == nullptr) {
        Log::Warning("text layout has no font; nothing is drawn");
    }
    // An unusable box or size returns before any division by fontSize. The text counts as
    // truncated if there was any.
    if (fonts.regular == nullptr || def.width <= 0 || def.height <= 0 || def.fontSize <= 0) {
        out.truncated = !runs.empty();
        return out;
    }
    float scale = 1;
    std::vector<TextLine> lines = Fit(runs, def, scale);
    out.fontSize = def.fontSize * scale;
    out.truncated = Truncate(lines, def);
    Place(lines, def, out);
    return out;
}

Vec2 TextLayout::Measure(const std::vector<TextRun>& runs, const TextLayoutDef& def) const {
    if (fonts.regular == nullptr || def.fontSize <= 0) {
        return {};
    }
    TextLayoutDef unbounded = def;
    // Without a positive width, wrapping would put nearly every character on a line of its own, so
    // it is switched off.
    unbounded.wrap = def.wrap && def.width > 0;
    std::vector<TextLine> lines = Lines(runs, unbounded, 1);
    float widest = 0;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    return {widest, TextLines::Height(lines, lines.size(), def.lineSpacing)};
}

// Run afresh for every scale tried, because a smaller size changes where lines break. Newlines
// still break when wrapping is off.
std::vector<TextLine> TextLayout::Lines(const std::vector<TextRun>& runs, const TextLayoutDef& def,
                                        float scale) const {
    return TextLines::Break(TextLines::Flatten(runs, fonts, def.fontSize, scale, def.color),
                            def.wrap ? def.width : NO_WRAP);
}

bool TextLayout::Fits(const std::vector<TextLine>& lines, const TextLayoutDef& def) const {
    if (TextLines::Height(lines, lines.size(), def.lineSpacing) > def.height + FIT_SLACK) {
        return false;
    }
    // Needed even with wrapping on: a single character wider than the box stays on its line.
    for (const TextLine& line : lines) {
        if (line.width > def.width + FIT_SLACK) {
            return false;
        }
    }
    return true;
}

// Sets scale to match the lines it returns. When the smallest size is still too big, that layout
// is returned anyway and Truncate cuts it.
std::vector<TextLine> TextLayout::Fit(const std::vector<TextRun>& runs, const TextLayoutDef& def,
                                      float& scale) const {
    scale = 1;
    std::vector<TextLine> lines = Lines(runs, def, 1);
    if (def.overflow != TextOverflow::ShrinkToFit || Fits(lines, def)) {
        return lines;
    }
    // A minimum of 8 with a font size of 24 gives 1/3. A minimum above the font size clamps to 1,
    // so text is not enlarged.
    float low = std::clamp(std::max(def.minFontSize, MIN_FONT_SIZE) / def.fontSize, 0.0f, 1.0f);
    float high = 1;
    scale = low;
    std::vector<TextLine> best = Lines(runs, def, low);
    if (!Fits(best, def)) {
        return best;
    }
    // Bisection between a scale that fits and one that does not. best is replaced only by a trial
    // that passed, so it matches low at the end. From 8 to 24, twelve halvings leave a gap of 16 /
    // 4096, about 0.004 units.
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        float middle = (low + high) / 2;
        std::vector<TextLine> trial = Lines(runs, def, middle);
        if (Fits(trial, def)) {
            low = middle;
            best = std::move(trial);
        } else {
            high = middle;
        }
    }
    scale = low;
    return best;
}

// Applies in every overflow mode. Whole lines go first, then the last one kept gets an ellipsis,
// then lines that are too wide are shortened. If not even one line fits the height, the list ends
// up empty.
bool TextLayout::Truncate(std::vector<TextLine>& lines, const TextLayoutDef& def) const {
    size_t visible = 0;
    while (visible < lines.size() &&
           TextLines::Height(lines, visible + 1, def.lineSpacing) <= def.height + FIT_SLACK) {
        ++visible;
    }
    bool cut = false;
    // Dropped lines count as a cut only if they had something to draw, so losing trailing blank
    // lines adds no ellipsis and does not set truncated.
    for (size_t i = visible; i < lines.size(); ++i) {
        cut = cut || TextLines::HasInk(lines[i]);
    }
    lines.resize(visible);
    if (cut && !lines.empty()) {
        TextLines::AddEllipsis(lines.back(), def.width);
    }
    // The line given an ellipsis above now fits the width, so it does not get a second one here.
    for (TextLine& line : lines) {
        if (line.width > def.width + FIT_SLACK) {
            TextLines::AddEllipsis(line, def.width);
            cut = true;
        }
    }
    return cut;
}

void TextLayout::Place(const std::vector<TextLine>& lines, const TextLayoutDef& def,
                       TextLayoutResult& out) {
    float textHeight = TextLines::Height(lines, lines.size(), def.lineSpacing);
    float top = AlignedY(def.vAlign, def.height, textHeight);
    float y = top;
    float widest = 0;
    // Starts at the right edge so that the first line's x replaces it; with no lines, bounds uses
    // 0 instead.
    float left = def.width;
    std::u32string shown;
    for (const TextLine& line : lines) {
        if (&line != &lines.front()) {
            shown.push_back('\n');
        }
        for (const StyledChar& c : line.chars) {
            shown.push_back(c.codepoint);
        }
        // The line's own alignment, taken from its first character, wins over the def's.
        float x = AlignedX(line.style.align.value_or(def.hAlign), def.width, line.width);
        // y is the top of the line and the pen sits on the baseline, hence the ascent. inkLeft is
        // zero or negative, so subtracting it moves the pen right: with -2 the pen starts at x + 2
        // and the overhanging ink begins at x.
        PlaceLine(line, {x - line.inkLeft, y + line.ascent}, def, out);
        widest = std::max(widest, line.width);
        left = std::min(left, x);
        y += TextLines::Step(line, def.lineSpacing);
    }
    out.shownText = Utf8::Encode(shown);
    out.lineCount = static_cast<int>(lines.size());
    out.size = {widest, textHeight};
    out.bounds = {lines.empty() ? 0 : left, top, widest, textHeight};
}

// Must step the pen as WidthMeter::Add does, kerning then advance, or the glyphs would drift from
// the width used to align the line.
void TextLayout::PlaceLine(const TextLine& line, Vec2 pen, const TextLayoutDef& def,
                           TextLayoutResult& out) {
    float x = pen.x;
    const StyledChar* previous = nullptr;
    for (const StyledChar& c : line.chars) {
        x += TextLines::Kerning(previous, c);
        if (!TextLines::IsBlank(c.codepoint)) {
            AddGlyph(c, {x, pen.y}, def, out);
        }
        x += TextLines::Advance(c);
        previous = &c;
    }
    AddUnderlines(line, pen, def, out);
}

void TextLayout::AddGlyph(const StyledChar& c, Vec2 pen, const TextLayoutDef& def,
                          TextLayoutResult& out) {
    int rasterSize = GlyphAtlas::RasterSize(c.size * PixelsPerUnit(def));
    const AtlasGlyph& g = atlas.Get(*c.font, c.codepoint, rasterSize);
    // Nothing to draw, but PlaceLine still moves the pen on, so the gap is kept.
    if (g.page < 0) {
        return;
    }
    const AtlasPage& page = atlas.Page(g.page);
    // Converts bitmap pixels to logical units. For a size of 24 and a bitmap made at 32, k is
    // 0.75.
    float k = c.size / static_cast<float>(g.pixelSize);
    float pw = static_cast<float>(page.width);
    float ph = static_cast<float>(page.height);
    GlyphQuad q;
    q.rect = {pen.x + g.left * k, pen.y - g.top * k, g.region.w * k, g.region.h * k};
    q.uv = {g.region.x / pw, g.region.y / ph, g.region.w / pw, g.region.h / ph};
    q.color = c.color;
    q.page = g.page;
    if (c.italic) {
        q.skew = q.rect.h * ITALIC_SHEAR;
        // The lean pivots on the baseline. A glyph that reaches below it has its bottom edge moved
        // left, and one that starts above it has that edge moved right.
        q.rect.x += (pen.y - q.rect.Bottom()) * ITALIC_SHEAR;
    }
    if (std::optional<GlyphQuad> clipped = ClipToBox(q, def.width, def.height)) {
        out.glyphs.push_back(*clipped);
    }
}

void TextLayout::AddUnderlines(const TextLine& line, Vec2 pen, const TextLayoutDef& def,
                               TextLayoutResult& out) const {
    // Trailing blanks get no underline, as they add no width to the line; blanks between words do.
    size_t end = line.chars.size();
    while (end > 0 && TextLines::IsBlank(line.chars[end - 1].codepoint)) {
        --end;
    }
    Rect box{0, 0, def.width, def.height};
    std::optional<TextDecoration> span;
    const StyledChar* spanStyle = nullptr;
    // Emits the open span, clipped to the box, and clears it.
    auto flush = [&]() {
        if (span && span->rect.w > 0) {
            Rect clipped = Rect::Intersect(span->rect, box);
            if (clipped.w > 0 && clipped.h > 0) {
                out.underlines.push_back({clipped, span->color});
            }
        }
        span.reset();
    };
    float x = pen.x;
    const StyledChar* previous = nullptr;
    for (size_t i = 0; i < end; ++i) {
        const StyledChar& c = line.chars[i];
        x += TextLines::Kerning(previous, c);
        float start = x;
        x += TextLines::Advance(c);
        previous = &c;
        // A change of colour or size starts a new span. A change of font does not, so a bold word
        // keeps the thickness and height set by the span's first character.
        bool extends = span && spanStyle->color == c.color && spanStyle->size == c.size;
        if (c.underline && extends) {
            span->rect.w = x - span->rect.x;
            continue;
        }
        flush();
        if (c.underline) {
            const FontMetrics& m = c.font->Metrics();
            // At least one drawable pixel, so that small text keeps a visible line: 0.05 * 12 is
            // 0.6, raised to 1 at one pixel per unit.
            float thickness = std::max(m.underlineThickness * c.size, 1 / PixelsPerUnit(def));
            float y = pen.y + m.underlineOffset * c.size - thickness / 2;
            span = TextDecoration{{start, y, x - start, thickness}, c.color};
            spanStyle = &c;
        }
    }
    // Closes a span that runs up to the last character.
    flush();
}

}  // namespace engine
