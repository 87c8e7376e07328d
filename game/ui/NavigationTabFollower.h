// Keeps the navigation bar's highlight on the screen that is open, however it was opened.
#pragma once

#include "engine/core/Component.h"

class NavigationTabFollower : public engine::Component {
  public:
    // The tab of the screen this sits on; -1 for a screen that has no tab.
    int tab = -1;

    void OnEnable() override;
};
