/*
 * Keeps a pressed flag and an own interactable switch, and turns them into a tint and a scale.
 * Pointer and enabling callbacks change the flags and call ApplyState, which looks up the canvas
 * groups and passes the answer to ShowState. ShowState only reads the flags, so it can be called
 * repeatedly.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetParts.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactableSelf = value;
    // Forgets the press, so switching the widget on again while the pointer is still down does not
    // bring the pressed look back.
    if (!value)
        pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactableSelf && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    pressed = false;
    // Resets the look directly, because ApplyState would choose disabledTint for a widget that is
    // not enabled.
    if (Graphic* graphic = targetGraphic.Get())
        graphic->stateTint = normalTint;
    if (auto* rt = GetComponent<RectTransform>())
        rt->feedbackScale = 1;
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    // A press that begins while the widget is not interactable stays unpressed, even if it becomes
    // interactable before the release.
    pressed = IsInteractable();
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    pressed = false;
    ApplyState();
}

void Selectable::ApplyState() {
    ShowState(CanvasGroup::InteractableAt(*gameObject()));
}

// Canvas groups can change the state without telling the widget, so it is shown afresh as the
// UI is drawn.
void Selectable::ShowState(bool groupsInteractable) {
    bool active = groupsInteractable && interactableSelf && isActiveAndEnabled();
    // The flag itself is kept when a canvas group blocks the widget, so the pressed look returns
    // if the group allows it again before the release.
    bool shown = pressed && active;
    if (Graphic* graphic = targetGraphic.Get()) {
        graphic->stateTint = !active ? disabledTint : shown ? pressedTint : normalTint;
    }
    if (RectTransform* rt = WidgetParts::Of(*gameObject()).rect) {
        rt->feedbackScale = shown ? pressedScale : 1;
    }
}

}  // namespace engine
