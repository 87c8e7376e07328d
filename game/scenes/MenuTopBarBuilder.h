// The top bar above the menu's screens: the money and fans pills, which open the store, and the
// settings button.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class DialogBox;

class MenuTopBarBuilder {
  public:
    // Hidden until the club is shown. `settings` opens `settingsPanel`.
    static void Build(engine::GameObject* store, engine::Ref<DialogBox> settings,
                      engine::Ref<engine::GameObject> settingsPanel);
};
