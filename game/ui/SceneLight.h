// A light of a 3D scene as the developer quality panel sees it: on or off through its object,
// and whether it casts soft shadows.
#pragma once

#include "engine/core/Component.h"

enum class LightShadows { None, Hard, Soft };

class SceneLight : public engine::Component {
  public:
    LightShadows shadows = LightShadows::Soft;
};
