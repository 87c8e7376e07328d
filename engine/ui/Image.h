// A picture in a widget's rectangle, tinted by the graphic's colour; bars fill part of it.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
  public:
    Sprite sprite;
    // The share of the width drawn from the left, for bars; clamped to [0, 1].
    float fillAmount = 1;

    void Draw(UiDrawContext& context, const WidgetState& state) override;

  private:
    void DrawTextured(Renderer& renderer, const Rect& rect, Color tint,
                      const WidgetState& state) const;
    void DrawEllipse(Renderer& renderer, const Rect& rect, Color tint,
                     const WidgetState& state) const;
    void DrawRect(Renderer& renderer, const Rect& rect, Color tint, const WidgetState& state) const;
};

}  // namespace engine
