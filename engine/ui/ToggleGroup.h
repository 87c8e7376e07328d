// Keeps at most one of its toggles on; with allowSwitchOff false, the one that is on stays on
// until another is switched on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Switches the group's other toggles off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

  private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
