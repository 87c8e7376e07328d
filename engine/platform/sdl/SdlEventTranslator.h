// Turns SDL events into InputEvents: mouse and the first finger as one pointer in logical
// coordinates, keys, text, and focus / minimise / background as pause and resume, and
// minimise / background alone as hidden and shown. A game controller plays as keys.
#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/SdlControllerTranslator.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlEventTranslator {
  public:
    // The window's size in SDL's coordinates and its drawable's size in pixels.
    void SetGeometry(PixelSize window, PixelSize drawable);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    bool Paused() const { return paused; }

    static Key KeyFromSdl(SDL_Keycode code);

  private:
    void OnWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    void OnMouseButton(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& out);
    void OnFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& out);
    void OnKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out);
    void OnWheel(const SDL_MouseWheelEvent& event, std::vector<InputEvent>& out);
    void UpdatePause(std::vector<InputEvent>& out);
    void UpdateHidden(std::vector<InputEvent>& out);
    Vec2 WindowToLogical(float x, float y) const;

    PixelSize window{Letterbox::LOGICAL_WIDTH, Letterbox::LOGICAL_HEIGHT};
    Letterbox letterbox{window};
    float pixelsPerWindowX = 1;
    float pixelsPerWindowY = 1;
    bool focused = true;
    bool minimised = false;
    bool background = false;
    bool paused = false;
    bool hidden = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    SdlControllerTranslator controller;
};

}  // namespace engine
