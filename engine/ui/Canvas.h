// The root of a widget tree, or a widget's own drawing layer when it overrides the sorting.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// A canvas with no canvas above it is a root: it fills the screen and is drawn with the other
// roots by sort order (ties in hierarchy order). A canvas under another one draws inline with its
// parent's tree unless `overrideSorting` is set; then its subtree becomes a layer of its own at
// `sortOrder`, above or below the other layers, and takes pointer input at that height too.
//
// A root that `spansWindow` lays out across the whole width of a window wider than the portrait,
// at the portrait's scale, so a landscape window gets a landscape screen. While one is shown the
// other roots keep their portrait, centred where the letterbox puts it.
class Canvas : public Component {
  public:
    int sortOrder = 0;
    bool overrideSorting = false;
    bool spansWindow = false;

    // The nearest enabled canvas on an ancestor (not this one); null for a root.
    Canvas* ParentCanvas() const;
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    // Whether the canvas starts a layer of its own.
    bool IsLayer() const { return IsRoot() || overrideSorting; }
};

}  // namespace engine
