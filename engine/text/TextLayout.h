// Lays styled text into a box: wrapping, alignment, shrink-to-fit and ellipsis, glyph quads out.
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLines.h"
#include "engine/text/TextTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayoutDef {
    // The box, in logical units; the layout's origin is its top-left corner.
    float width = 0;
    float height = 0;
    float fontSize = 24;
    // Shrink-to-fit goes no smaller than this.
    float minFontSize = 8;
    // For text no colour tag covers.
    Color color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::ShrinkToFit;
    float lineSpacing = 1;
    // Drawable pixels per logical unit, so glyphs rasterise sharp on large windows.
    float pixelsPerUnit = 1;
    // Whether the string form of Layout reads markup.
    bool richText = true;
};

struct TextDecoration {
    Rect rect;
    Color color;
};

struct TextLayoutResult {
    // In box space, every one inside the box.
    std::vector<GlyphQuad> glyphs;
    std::vector<TextDecoration> underlines;
    // The characters as laid out (after cuts, with any ellipsis), lines joined by '\n'.
    std::string shownText;
    // Width of the widest line and height of the lines, as laid out.
    Vec2 size;
    // Where the lines sit inside the box.
    Rect bounds;
    // The label's base size after shrinking.
    float fontSize = 0;
    int lineCount = 0;
    // Some text did not fit and was cut.
    bool truncated = false;
};

// Fonts and atlas must outlive the layout.
class TextLayout {
  public:
    TextLayout(FontSet fonts, GlyphAtlas& atlas);

    TextLayoutResult Layout(std::string_view text, const TextLayoutDef& def);
    TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextLayoutDef& def);
    // The size the text wants at full size, ignoring the box's height and overflow; wrapped at
    // the box's width when the def wraps.
    Vec2 Measure(const std::vector<TextRun>& runs, const TextLayoutDef& def) const;

    const FontSet& Fonts() const { return fonts; }

  private:
    std::vector<TextLine> Fit(const std::vector<TextRun>& runs, const TextLayoutDef& def,
                              float& scale) const;
    bool Fits(const std::vector<TextLine>& lines, const TextLayoutDef& def) const;
    std::vector<TextLine> Lines(const std::vector<TextRun>& runs, const TextLayoutDef& def,
                                float scale) const;
    bool Truncate(std::vector<TextLine>& lines, const TextLayoutDef& def) const;
    void Place(const std::vector<TextLine>& lines, const TextLayoutDef& def, TextLayoutResult& out);
    void PlaceLine(const TextLine& line, Vec2 pen, const TextLayoutDef& def, TextLayoutResult& out);
    void AddGlyph(const StyledChar& c, Vec2 pen, const TextLayoutDef& def, TextLayoutResult& out);
    void AddUnderlines(const TextLine& line, Vec2 pen, const TextLayoutDef& def,
                       TextLayoutResult& out) const;

    FontSet fonts;
    GlyphAtlas& atlas;
};

}  // namespace engine
