#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactableSelf = value;
    if (!value) pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactableSelf && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pressed = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->stateTint = normalTint;
    if (auto* rt = GetComponent<RectTransform>()) rt->feedbackScale = 1;
}

// Canvas groups can change the state without telling the widget, so it is refreshed each frame.
void Selectable::LateUpdate() { ApplyState(); }

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    pressed = IsInteractable();
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    pressed = false;
    ApplyState();
}

void Selectable::ApplyState() {
    bool active = IsInteractable();
    bool shown = pressed && active;
    if (Graphic* graphic = targetGraphic.Get()) {
        graphic->stateTint = !active ? disabledTint : shown ? pressedTint : normalTint;
    }
    if (auto* rt = GetComponent<RectTransform>()) rt->feedbackScale = shown ? pressedScale : 1;
}

}  // namespace engine
