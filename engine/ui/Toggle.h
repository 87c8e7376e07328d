// An on/off switch: a click flips it, its checkmark graphic shows while it is on, and a group
// keeps one of several on.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    // Enabled while the toggle is on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return toggleGroup.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& data) override;

  private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool on = true;
    Ref<ToggleGroup> toggleGroup;
};

}  // namespace engine
