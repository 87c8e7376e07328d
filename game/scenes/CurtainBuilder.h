// The curtain canvas every scene carries for its transitions.
#pragma once

#include "engine/core/GameObject.h"
#include "game/framework/TransitionPrototype.h"

class CurtainBuilder {
  public:
    // Above every other canvas of the scene.
    static constexpr int SORT_ORDER = 1000;

    // An open curtain; with `openOnStart` it starts shut and opens after a second.
    static TransitionPrototype* Build(bool openOnStart);
};
