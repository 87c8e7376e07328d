/*
 * Tints a graphic's own colour with its state tint, then multiplies the alpha alone by the groups'
 * alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetParts.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return WidgetParts::Of(*gameObject()).rect;
}

Color Graphic::DrawColor(const WidgetState& state) const {
    Color c = Multiply(color, stateTint);
    c.a *= state.alpha;
    return c;
}

}  // namespace engine
