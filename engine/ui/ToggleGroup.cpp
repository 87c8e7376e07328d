/*
 * Holds the toggles of a group and switches the others off when one goes on. Toggles join and
 * leave through Toggle::SetGroup; destroyed ones are skipped when reading and dropped at the next
 * Register or Unregister.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    // A toggle registered twice keeps one entry and its place in the list.
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(toggle)) == toggles.end()) {
        toggles.emplace_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (const Ref<Toggle>& other : toggles) {
        if (other && other.Get() != toggle && other->isOn())
            other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles) {
        if (t && t->isOn())
            on.push_back(t.Get());
    }
    return on;
}

}  // namespace engine
