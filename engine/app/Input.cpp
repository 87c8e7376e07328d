/*
 * Folds key events into one shared state: held keys last until release or focus loss, while first
 * presses stay in pressed until BeginFrame.
 */
#include "engine/app/Input.h"

namespace engine {

void Input::Handle(const InputEvent& event) {
    KeyState& state = State();
    if (event.type == InputEventType::KeyDown) {
        if (!event.repeat)
            state.pressed.insert(event.key);
        state.held.insert(event.key);
    } else if (event.type == InputEventType::KeyUp) {
        state.held.erase(event.key);
    } else if (event.type == InputEventType::FocusLost) {
        state.held.clear();
    }
}

}  // namespace engine
