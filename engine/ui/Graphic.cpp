#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(const WidgetState& state) const {
    Color c = Multiply(color, stateTint);
    c.a *= state.alpha;
    return c;
}

}  // namespace engine
