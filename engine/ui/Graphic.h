// Base of everything a canvas draws: a colour, whether it catches the pointer, and a draw call.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/WidgetState.h"

namespace engine {

class Renderer;
class RectTransform;
class TextRenderer;

// What a graphic draws with; `text` is null where no fonts are loaded.
struct UiDrawContext {
    Renderer& renderer;
    TextRenderer* text = nullptr;
};

class Graphic : public Component {
  public:
    Color color;
    // Whether the pointer stops at this graphic. Transparent graphics still catch it.
    bool raycastTarget = true;
    // Set by the Selectable that shows its state on this graphic (pressed, disabled).
    Color stateTint;

    RectTransform* rectTransform() const;
    // The colour to draw with: own colour, state tint and the groups' alpha.
    Color DrawColor(const WidgetState& state) const;
    virtual void Draw(UiDrawContext& context, const WidgetState& state) = 0;
};

}  // namespace engine
