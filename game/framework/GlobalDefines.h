// The launch flags that decide which screen "Menu" opens on.
#pragma once

#include "game/framework/Singleton.h"

class GlobalDefines : public BrevaneUtils::Boilerplates::Singleton<GlobalDefines> {
  public:
    bool launchMenuSceneFromMainMenu = true;
    bool launchMenuSceneFromSponsorSelect = false;
    bool enableTutorial = false;
};
