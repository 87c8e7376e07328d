// The build list: the boot scene first, then the scenes loaded by name.
#pragma once

#include "engine/core/SceneManager.h"

#include <vector>

class SceneCatalog {
  public:
    static constexpr const char* BOOT_SCENE = "Boot";
    static std::vector<engine::SceneDefinition> BuildList();
};
