// The menu's main screens, one panel each in the area between the top bar and the navigation
// bar. A screen's builder (`void BuildXxxScreen(engine::GameObject& panel)`, in its own file)
// fills its panel; a screen still to come fills it with the feature look until it is built.
#pragma once

#include "game/ui/ShellTypes.h"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

class MenuScreens {
  public:
    // The canvas's background, then the panels in ScreenNames order; only the nation choice
    // is shown.
    static std::vector<engine::GameObject*> Build(engine::GameObject* canvas);
    // Where screen `name` stands in that list.
    static size_t Index(ScreenNames name);
};
