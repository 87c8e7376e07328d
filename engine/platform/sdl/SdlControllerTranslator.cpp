/*
 * Turns game controller events into key events, so a pad can drive whatever listens to keys.
 * Buttons map to fixed keys, and the left stick acts as one of eight numpad keys held down. The
 * keys now down are remembered between events, which lets Release() lift them all without any
 * further event from the pad.
 */
#include "engine/platform/sdl/SdlControllerTranslator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Key SdlControllerTranslator::KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        default:
            return Key::Unknown;
    }
}

Key SdlControllerTranslator::KeyOfStick(int x, int y, int threshold) {
    // Measured as distance from the centre, so diagonals need the same push as straight
    // directions.
    if (std::hypot(static_cast<double>(x), static_cast<double>(y)) < threshold)
        return Key::Unknown;
    // Eight sectors of 45 degrees, counted anticlockwise from the right, with y up.
    static constexpr Key SECTORS[] = {Key::Numpad6, Key::Numpad9, Key::Numpad8, Key::Numpad7,
                                      Key::Numpad4, Key::Numpad1, Key::Numpad2, Key::Numpad3};
    // SDL's stick y grows downwards, hence the minus.
    const double angle = std::atan2(-static_cast<double>(y), static_cast<double>(x));
    // Adding 8 before the remainder keeps the index from going negative. Straight down is -90
    // degrees, so -2 + 8 = 6, Numpad2; left may come out as 4 or -4, and both give 4, Numpad4.
    const int sector = static_cast<int>(std::lround(angle / (std::numbers::pi / 4)) + 8) % 8;
    return SECTORS[sector];
}

void SdlControllerTranslator::OnButton(const SDL_ControllerButtonEvent& event,
                                       std::vector<InputEvent>& out) {
    const Key key = KeyOfButton(event.button);
    if (key == Key::Unknown)
        return;
    // A key is listed once however often its press arrives, and a release counts only for a listed
    // key. A button let go after Release() therefore sends no second KeyUp.
    auto held = std::find(heldButtons.begin(), heldButtons.end(), key);
    if (event.state == SDL_PRESSED) {
        if (held == heldButtons.end())
            heldButtons.push_back(key);
        out.push_back(InputEvent::KeyDown(key));
    } else if (held != heldButtons.end()) {
        heldButtons.erase(held);
        out.push_back(InputEvent::KeyUp(key));
    }
}

void SdlControllerTranslator::OnAxis(const SDL_ControllerAxisEvent& event,
                                     std::vector<InputEvent>& out) {
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stickX = event.value;
    else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stickY = event.value;
    else
        return;
    // Each event carries one axis, so the direction is worked out with the last value of the
    // other.
    UpdateStick(out);
}

void SdlControllerTranslator::UpdateStick(std::vector<InputEvent>& out) {
    // Once pointing, the stick keeps its direction until it comes back past the lower mark.
    const int threshold = stickKey == Key::Unknown ? PRESS_THRESHOLD : RELEASE_THRESHOLD;
    const Key key = KeyOfStick(stickX, stickY, threshold);
    if (key == stickKey)
        return;
    // The old key goes up before the new one goes down, so two stick directions are never held
    // together.
    if (stickKey != Key::Unknown)
        out.push_back(InputEvent::KeyUp(stickKey));
    stickKey = key;
    if (key != Key::Unknown)
        out.push_back(InputEvent::KeyDown(key));
}

void SdlControllerTranslator::Release(std::vector<InputEvent>& out) {
    for (Key key : heldButtons)
        out.push_back(InputEvent::KeyUp(key));
    heldButtons.clear();
    // Centring the stick makes UpdateStick() send the KeyUp for its key and forget the direction.
    stickX = stickY = 0;
    UpdateStick(out);
}

}  // namespace engine
