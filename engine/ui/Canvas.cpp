/*
 * Finds the canvas above a widget by climbing its ancestors, passing over disabled canvases until
 * an enabled one turns up.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetParts.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        Canvas* canvas = WidgetParts::Of(*o).canvas;
        if (canvas && canvas->enabled())
            return canvas;
    }
    return nullptr;
}

}  // namespace engine
