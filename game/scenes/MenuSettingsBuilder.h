// The settings panel of the menu: sound switches and volumes, fullscreen, the games portal, the
// match simulation.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DialogBox;
class MainMenuController;

struct MenuSettingsParts {
    engine::Ref<DialogBox> box;
    engine::Ref<engine::GameObject> panel;
};

class MenuSettingsBuilder {
  public:
    // Closed; the box opens and closes the panel.
    static MenuSettingsParts Build(engine::Ref<MainMenuController> menu);
};
