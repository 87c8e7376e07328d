// The look of a menu screen that is still to come: its title, a hero card with a badge, a
// heading and a line, and three points that say what the screen will do.
#pragma once

#include "engine/core/Math.h"
#include "game/ui/IconFactory.h"

#include <array>

namespace engine {
class GameObject;
}

struct FeatureScreenDef {
    const char* title;
    const char* heading;
    const char* line;
    IconFactory::Maker icon;
    engine::Color badge;
    std::array<const char*, 3> points;
};

class FeatureScreenBuilder {
  public:
    static void Build(engine::GameObject& panel, const FeatureScreenDef& def);
};
