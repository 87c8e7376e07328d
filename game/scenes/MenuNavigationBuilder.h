// The navigation bar at the foot of the menu: tab i opens its main screen, tab 4 is the
// advertising board with its notification dot.
#pragma once

#include "game/ui/ShellTypes.h"

#include <vector>

namespace engine {
class GameObject;
}

class MenuNavigationBuilder {
  public:
    // `screens` in ScreenNames order, as MenuScreens builds them. Returns the bar's container.
    static engine::GameObject* Build(const std::vector<engine::GameObject*>& screens);
    // Presses a navigation tab as the user would, resolved when it runs.
    static void PressTab(int tab);
    // The tab highlighted while `screen` is open: its own, its parent screen's, or -1 for a
    // screen of no tab (the store, the first-run screens).
    static int TabOf(ScreenNames screen);
};
