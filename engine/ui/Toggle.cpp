/*
 * Keeps a switch's state, its checkmark and its group in step. Both setters go through Set, which
 * does nothing when the value is unchanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = toggleGroup.Get())
        old->Unregister(this);
    toggleGroup = value;
    if (!value)
        return;
    value->Register(this);
    if (on)
        value->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable())
        return;
    ToggleGroup* g = toggleGroup.Get();
    // The last one on in a group that must keep one stays on.
    if (on && g && !g->allowSwitchOff)
        return;
    SetIsOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value)
        return;
    on = value;
    // Only switching on tells the group. The siblings it turns off re-enter Set with false, which
    // ends the chain; their listeners fire even when notify is false here.
    if (on) {
        if (ToggleGroup* g = toggleGroup.Get())
            g->NotifyToggleOn(this);
    }
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->SetEnabled(on);
}

}  // namespace engine
