// A label: rich text (size, colour, bold, italic, underline, uppercase and align tags) laid out
// in the widget's rectangle, wrapped and aligned, and shrunk or cut with an ellipsis so that it
// never spills out of it.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace engine {

class Text : public Graphic {
  public:
    static constexpr float DEFAULT_FONT_SIZE = 24;

    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = DEFAULT_FONT_SIZE;
    // Shrinking goes no smaller than this.
    float minFontSize = 8;
    // Nor smaller than this many drawable pixels: a small window keeps its labels readable,
    // while a large one may shrink a long label further.
    float minPixelHeight = 0;
    bool bold = false;
    HAlign alignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::ShrinkToFit;
    float lineSpacing = 1;
    // Off: tags show as they are written.
    bool richText = true;

    // What the label shows, tags removed and case applied.
    std::string PlainText() const;
    // The text laid out in the current rectangle; none while the UI has no fonts.
    std::optional<TextLayoutResult> Layout() const;
    // The size the text asks for at full size, wrapped at `width` when it wraps.
    std::optional<Vec2> PreferredSize(float width) const;

    void Draw(UiDrawContext& context, const WidgetState& state) override;

  private:
    TextLayoutDef Def(Vec2 box, float pixelsPerUnit, Color tint) const;
    std::vector<TextRun> Runs() const;
    const TextLayoutResult* Cached(Vec2 box, float pixelsPerUnit, Color tint);

    struct CacheKey {
        std::string text;
        TextLayoutDef def;
        bool bold = false;
    };
    std::optional<CacheKey> cacheKey;
    TextLayoutResult cache;
};

}  // namespace engine
