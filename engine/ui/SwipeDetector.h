// Reports a swipe anywhere on the screen: a press and release at least `minDistance` apart,
// named by the nearest of eight directions ("Up", "Down", "Left", "Right", "UpLeft", "UpRight",
// "DownLeft", "DownRight"). It reads the raw pointer, so swipes that start on a button count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiTypes.h"

#include <string>

namespace engine {

class SwipeDetector : public Component {
  public:
    static constexpr float DEFAULT_MIN_DISTANCE = 60.0f;

    float minDistance = DEFAULT_MIN_DISTANCE;
    Event<std::string> onSwipe;

    // The direction name of a movement in UI space (y down); each name covers 45 degrees.
    static std::string DirectionOf(Vec2 delta);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnPointer(const PointerEvent& event);

    bool pressed = false;
    Vec2 start;
};

}  // namespace engine
