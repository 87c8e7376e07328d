/*
 * Turns a label's string and style into a laid-out text and draws it. Runs supplies the styled
 * pieces and Def the box and limits; Layout and PreferredSize compute afresh from them, while Draw
 * goes through Cached, which keeps the last result until an input changes. The layouter comes from
 * the UI system, and without one these calls yield nothing.
 */
#include "engine/ui/Text.h"

#include "engine/text/RichText.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Must compare every field that Def fills in; one left out would let Cached return an outdated
// layout.
bool SameDef(const TextLayoutDef& p, const TextLayoutDef& q) {
    return p.width == q.width && p.height == q.height && p.fontSize == q.fontSize &&
           p.minFontSize == q.minFontSize && p.color == q.color && p.hAlign == q.hAlign &&
           p.vAlign == q.vAlign && p.wrap == q.wrap && p.overflow == q.overflow &&
           p.lineSpacing == q.lineSpacing && p.pixelsPerUnit == q.pixelsPerUnit &&
           p.richText == q.richText;
}

}  // namespace

std::string Text::PlainText() const {
    return richText ? RichText::VisibleText(text) : text;
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs = richText ? RichText::Parse(text) : RichText::Plain(text);
    // Applied after parsing, so it covers every run whatever the tags say.
    if (bold) {
        for (TextRun& run : runs)
            run.style.bold = true;
    }
    return runs;
}

TextLayoutDef Text::Def(Vec2 box, float pixelsPerUnit, Color tint) const {
    TextLayoutDef def;
    def.width = box.x;
    def.height = box.y;
    def.fontSize = fontSize;
    def.minFontSize = minFontSize;
    // Converts drawable pixels to logical units. For 10 pixels, a scale of 0.5 gives a minimum of
    // 20 units, and a scale of 2 gives 5, where a minFontSize of 8 wins. The cap at fontSize keeps
    // the minimum from exceeding the full size.
    if (minPixelHeight > 0 && pixelsPerUnit > 0)
        def.minFontSize = std::min(fontSize, std::max(minFontSize, minPixelHeight / pixelsPerUnit));
    // Alpha is applied when drawing, so a fade does not lay the text out again.
    def.color = tint.WithAlpha(1);
    def.hAlign = alignment;
    def.vAlign = verticalAlignment;
    def.wrap = wrap;
    def.overflow = overflow;
    def.lineSpacing = lineSpacing;
    def.pixelsPerUnit = pixelsPerUnit;
    def.richText = richText;
    return def;
}

std::optional<TextLayoutResult> Text::Layout() const {
    TextLayout* layout = UiSystem::Instance().TextLayouter();
    auto* rt = rectTransform();
    if (!layout || !rt)
        return std::nullopt;
    return layout->Layout(Runs(), Def(rt->size(), UiSystem::Instance().pixelsPerUnit(), color));
}

std::optional<Vec2> Text::PreferredSize(float width) const {
    TextLayout* layout = UiSystem::Instance().TextLayouter();
    if (!layout)
        return std::nullopt;
    // The fixed pixel scale of 1 keeps the request independent of the window's scale.
    return layout->Measure(Runs(), Def({width, 0}, 1, color));
}

const TextLayoutResult* Text::Cached(Vec2 box, float pixelsPerUnit, Color tint) {
    TextLayout* layout = UiSystem::Instance().TextLayouter();
    if (!layout)
        return nullptr;
    TextLayoutDef def = Def(box, pixelsPerUnit, tint);
    // Text, bold and the definition's richText determine the runs, so comparing them avoids
    // parsing on a hit. The returned pointer refers to the member cache, which the next miss
    // overwrites.
    if (!cacheKey || cacheKey->text != text || cacheKey->bold != bold ||
        !SameDef(cacheKey->def, def)) {
        cache = layout->Layout(Runs(), def);
        cacheKey = CacheKey{text, def, bold};
    }
    return &cache;
}

void Text::Draw(UiDrawContext& context, const WidgetState& state) {
    const Rect& box = state.geometry.rect;
    if (!context.text || text.empty() || box.w <= 0 || box.h <= 0)
        return;
    Color tint = DrawColor(state);
    const TextLayoutResult* laid =
        Cached({box.w, box.h}, UiSystem::Instance().pixelsPerUnit(), tint);
    if (!laid)
        return;
    // Moves the layout's origin to the box's corner before the world transform; a 100 by 40 box
    // with a central pivot has that corner at (-50, -20).
    Affine2 toUi = state.geometry.world * Affine2::Translate({box.x, box.y});
    context.text->Draw(*laid, toUi, state.clip, tint.a);
}

}  // namespace engine
