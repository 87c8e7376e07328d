/*
 * Decides whether a widget may respond by combining the flags of the enabled groups on it and its
 * ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetParts.h"

namespace engine {
namespace {

template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* group : WidgetParts::Of(*o).groups) {
            if (group->enabled())
                visit(*group);
        }
    }
}

}  // namespace

bool CanvasGroup::InteractableAt(const GameObject& object) {
    // Stays true when no group applies; a single blocking group settles it.
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

}  // namespace engine
