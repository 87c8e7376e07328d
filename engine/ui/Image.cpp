/*
 * Draws a widget's sprite as a texture if it has a valid one, else as an ellipse or a rectangle.
 * Draw shortens the rectangle for the fill, works out one tint and returns early on an empty
 * rectangle or a transparent tint; the helpers then only fill in a renderer call. The rectangle
 * stays in the widget's own space, and the state's world transform and clip place and cut it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"

namespace engine {

void Image::Draw(UiDrawContext& context, const WidgetState& state) {
    Rect rect = state.geometry.rect;
    // The left edge stays put, so a width of 200 at a fill of 0.25 draws the left 50 units.
    rect.w *= Clamp01(fillAmount);
    if (rect.w <= 0 || rect.h <= 0)
        return;
    Color tint = DrawColor(state);
    bool invisible = sprite.fill.a <= 0 && (sprite.outlineWidth <= 0 || sprite.outlineColor.a <= 0);
    if (tint.a <= 0 || invisible)
        return;
    if (sprite.texture.IsValid()) {
        DrawTextured(context.renderer, rect, tint, state);
    } else if (sprite.shape == SpriteShape::Ellipse) {
        DrawEllipse(context.renderer, rect, tint, state);
    } else {
        DrawRect(context.renderer, rect, tint, state);
    }
}

void Image::DrawTextured(Renderer& renderer, const Rect& rect, Color tint,
                         const WidgetState& state) const {
    Rect uv = sprite.uv;
    // Cropping the texture by the same share as the rectangle keeps the picture from being
    // squeezed as a bar empties.
    uv.w *= Clamp01(fillAmount);
    renderer.DrawTexture({.texture = sprite.texture,
                          .rect = rect,
                          .uv = uv,
                          .tint = Multiply(sprite.fill, tint),
                          .cornerRadius = sprite.cornerRadius,
                          .transform = state.geometry.world,
                          .clip = state.clip});
}

void Image::DrawEllipse(Renderer& renderer, const Rect& rect, Color tint,
                        const WidgetState& state) const {
    renderer.DrawEllipse({.rect = rect,
                          .color = Multiply(sprite.fill, tint),
                          .outlineWidth = sprite.outlineWidth,
                          .outlineColor = Multiply(sprite.outlineColor, tint),
                          .transform = state.geometry.world,
                          .clip = state.clip});
}

void Image::DrawRect(Renderer& renderer, const Rect& rect, Color tint,
                     const WidgetState& state) const {
    // Left unset without a bottom fill; otherwise it takes the same tint as the top, so both ends
    // fade together.
    std::optional<Color> bottom;
    if (sprite.bottomFill)
        bottom = Multiply(*sprite.bottomFill, tint);
    renderer.DrawRect({.rect = rect,
                       .color = Multiply(sprite.fill, tint),
                       .bottomColor = bottom,
                       .cornerRadius = sprite.cornerRadius,
                       .outlineWidth = sprite.outlineWidth,
                       .outlineColor = Multiply(sprite.outlineColor, tint),
                       .transform = state.geometry.world,
                       .clip = state.clip});
}

}  // namespace engine
