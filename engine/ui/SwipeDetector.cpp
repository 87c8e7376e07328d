/*
 * Watches the UI system's raw pointer events while enabled, remembers where a press began and
 * compares that with the release. Only these two points count, not the path or the time between
 * them. A movement that is long enough is turned into a direction name and sent through onSwipe.
 */
#include "engine/ui/SwipeDetector.h"

#include "engine/core/Ref.h"
#include "engine/ui/UiSystem.h"

#include <array>
#include <cmath>

namespace engine {

std::string SwipeDetector::DirectionOf(Vec2 delta) {
    // Counter-clockwise from the right, with up positive.
    static const std::array<const char*, 8> names = {"Right", "UpRight",  "Up",   "UpLeft",
                                                     "Left",  "DownLeft", "Down", "DownRight"};
    float degrees = std::atan2(-delta.y, delta.x) * RAD2DEG;
    // Rounding to the nearest 45 degrees gives sectors from -4 to 4. A delta of (50, -50) is 45
    // degrees, sector 1, UpRight.
    int sector = static_cast<int>(std::lround(degrees / 45.0f));
    // The remainder of a negative number is negative in C++, hence the added 8: (-50, 50) is -135
    // degrees, sector -3, which becomes 5, DownLeft. Both -4 and 4 become 4, Left.
    return names[static_cast<size_t>((sector % 8 + 8) % 8)];
}

void SwipeDetector::OnEnable() {
    // A release that happened while disabled was not heard, so an old press must not pair with a
    // later one.
    pressed = false;
    // A handle, not `this`: a detector torn down without OnDisable is never called.
    Ref<SwipeDetector> self(this);
    UiSystem::Instance().pointerEvents.Add(this, [self](const PointerEvent& e) {
        if (SwipeDetector* detector = self.Get())
            detector->OnPointer(e);
    });
}

void SwipeDetector::OnDisable() {
    UiSystem::Instance().pointerEvents.Remove(this);
}

void SwipeDetector::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Down) {
        pressed = true;
        start = event.position;
    } else if (event.type == PointerEventType::Up && pressed) {
        pressed = false;
        Vec2 delta = event.position - start;
        if (delta.Length() >= minDistance)
            onSwipe.Invoke(DirectionOf(delta));
    }
}

}  // namespace engine
