// A game controller as keys, so everything that plays with the keyboard plays with it: the
// D-pad is the arrow keys, A is Enter, B and Start are Escape, and the left stick's eight
// directions are the numeric keypad's 1-9 around 5.
#pragma once

#include "engine/platform/InputEvent.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlControllerTranslator {
  public:
    // How far the stick must lean before it points, and how far back before it lets go.
    static constexpr int PRESS_THRESHOLD = 16000;
    static constexpr int RELEASE_THRESHOLD = 10000;

    void OnButton(const SDL_ControllerButtonEvent& event, std::vector<InputEvent>& out);
    void OnAxis(const SDL_ControllerAxisEvent& event, std::vector<InputEvent>& out);
    // A controller went away: whatever it held is let go.
    void Release(std::vector<InputEvent>& out);

    static Key KeyOfButton(Uint8 button);
    // The keypad key for a stick at (x, y), y down; Unknown inside the dead zone.
    static Key KeyOfStick(int x, int y, int threshold);

  private:
    void UpdateStick(std::vector<InputEvent>& out);

    int stickX = 0;
    int stickY = 0;
    Key stickKey = Key::Unknown;
    std::vector<Key> heldButtons;
};

}  // namespace engine
