#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) return canvas;
    }
    return nullptr;
}

}  // namespace engine
