// What a platform reports each frame: pointer, wheel, keys, text, focus, pause/resume, hidden/shown
// and quit.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// The keys the game and its developer shortcuts use, independent of SDL.
enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Escape,
    Enter,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    // Either of each pair; held with another key for Shift+Tab and Alt+Enter.
    Shift,
    Alt,
};

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    FocusLost,
    FocusGained,
    // The application goes to the background (minimised, focus lost) and comes back.
    Pause,
    Resume,
    // The window was minimised or the application sent to the background, and shown again. Unlike
    // Pause, focus has no part in it: a window without focus is still seen.
    Hidden,
    Shown,
    Quit,
    // The window lost its picture (uncovered, resized, shown again): draw the next frame anew.
    Exposed,
};

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    // Pointer events: the logical 540 x 960 space, origin top-left, y down. Outside 0..540 and
    // 0..960 when the pointer is over the letterbox bars.
    Vec2 position;
    // Wheel: x to the right, y away from the user.
    Vec2 scroll;
    Key key = Key::Unknown;
    bool repeat = false;
    // Text: UTF-8.
    std::string text;

    static InputEvent Of(InputEventType type) {
        InputEvent event;
        event.type = type;
        return event;
    }
    static InputEvent PointerDown(Vec2 at) { return Pointer(InputEventType::PointerDown, at); }
    static InputEvent PointerMove(Vec2 at) { return Pointer(InputEventType::PointerMove, at); }
    static InputEvent PointerUp(Vec2 at) { return Pointer(InputEventType::PointerUp, at); }
    static InputEvent Wheel(Vec2 amount) {
        InputEvent event = Of(InputEventType::Wheel);
        event.scroll = amount;
        return event;
    }
    static InputEvent KeyDown(Key key, bool repeat = false) {
        InputEvent event = Of(InputEventType::KeyDown);
        event.key = key;
        event.repeat = repeat;
        return event;
    }
    static InputEvent KeyUp(Key key) {
        InputEvent event = Of(InputEventType::KeyUp);
        event.key = key;
        return event;
    }
    static InputEvent Text(std::string text) {
        InputEvent event = Of(InputEventType::Text);
        event.text = std::move(text);
        return event;
    }

    bool operator==(const InputEvent&) const = default;

  private:
    static InputEvent Pointer(InputEventType type, Vec2 at) {
        InputEvent event = Of(type);
        event.position = at;
        return event;
    }
};

}  // namespace engine
