// What a widget inherits from the tree above it when it is drawn or hit-tested.
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine {

struct WidgetState {
    RectGeometry geometry = RectGeometry::Screen();
    // The product of the canvas groups' alphas.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Scissor of the masks above, in UI space; none is unclipped.
    std::optional<Rect> clip;

    bool InsideClip(Vec2 point) const { return !clip || clip->Contains(point); }
    // Whether any of the rectangle's bounds can show through the clip.
    bool ShowsAny() const {
        Rect bounds = geometry.Bounds();
        if (bounds.w <= 0 || bounds.h <= 0)
            return false;
        if (!clip)
            return true;
        Rect overlap = Rect::Intersect(bounds, *clip);
        return overlap.w > 0 && overlap.h > 0;
    }
};

}  // namespace engine
