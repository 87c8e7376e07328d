// Fades and gates a whole subtree: alpha multiplies down the tree, and the group can stop its
// widgets from responding (interactable) or from catching the pointer at all (blocksRaycasts).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group on the object and its ancestors lets its widgets respond.
    static bool InteractableAt(const GameObject& object);
};

}  // namespace engine
