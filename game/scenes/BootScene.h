// The boot scene: the managers that live for the whole run, the splash and the curtain.
#pragma once

#include "engine/core/Scene.h"

class BootScene {
  public:
    // The splash clip the boot waits for, and how long it plays.
    static constexpr const char* SPLASH_CLIP = "Splash";
    static constexpr float SPLASH_SECONDS = 2.0f;
    // The data assets that take the dispatcher's lifecycle calls.
    static constexpr const char* LIFECYCLE_REGISTRY = "MonoScriptableObjectRegistry";

    static void Build(engine::Scene& scene);
};
