// Mapping SDL events, keys and coordinates to InputEvents.
#include "engine/platform/sdl/SdlEventTranslator.h"

namespace engine {

namespace {

// Relies on the Key enumerators of a run standing in the same unbroken order as SDL's codes;
// inserting one between A and Z would shift the keys after it.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

// Left and right Shift, left and right Alt, and the main and keypad Enter each fold into one Key,
// so listeners cannot tell the two apart.
Key NamedKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// SdlPlatform calls this on opening and before each batch of events, so pointer positions follow a
// resized window or a changed pixel density from the next poll on.
void SdlEventTranslator::SetGeometry(PixelSize windowSize, PixelSize drawable) {
    window = windowSize;
    letterbox = Letterbox(drawable);
    // An 800-wide window with a 1600-wide drawable gives 2. A side of zero falls back to 1, which
    // avoids dividing by zero.
    pixelsPerWindowX = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
    pixelsPerWindowY = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
}

// Appends to out without clearing it. One SDL event may add several InputEvents, or none when it
// is filtered out or changes no state.
void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back(InputEvent::Of(InputEventType::Quit));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            background = true;
            // Pause goes out before Hidden, and on the way back Resume before Shown. Returning to
            // the foreground resumes only if the window is also focused and not minimised.
            UpdatePause(out);
            UpdateHidden(out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            UpdatePause(out);
            UpdateHidden(out);
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button, out);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would double them.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                out.push_back(InputEvent::PointerMove(WindowToLogical(
                    static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            }
            break;
        case SDL_MOUSEWHEEL:
            OnWheel(event.wheel, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controller.OnButton(event.cbutton, out);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // One translator serves all controllers, so the removal of any of them calls Release
            // on the shared state.
            controller.Release(out);
            break;
        case SDL_CONTROLLERAXISMOTION:
            controller.OnAxis(event.caxis, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key, out);
            break;
        case SDL_TEXTINPUT:
            // Text comes separately from key events, so typing a letter can yield both a KeyDown
            // and a Text.
            out.push_back(InputEvent::Text(event.text.text));
            break;
        default:
            break;
    }
}

// Tries the contiguous runs first, then the single named keys. SDLK_c lies 2 past SDLK_a, so it
// becomes the key 2 past Key::A.
Key SdlEventTranslator::KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Offset(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return Offset(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Offset(Key::F1, code - SDLK_F1);
    }
    // SDL puts keypad 0 after keypad 9, so it falls outside this run, ends as Unknown and is
    // dropped by OnKey.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return Offset(Key::Numpad1, code - SDLK_KP_1);
    }
    return NamedKey(code);
}

// Cases that change a flag break, to reach the updates at the end; the others return early because
// pause and hidden cannot have changed.
void SdlEventTranslator::OnWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            out.push_back(InputEvent::Of(InputEventType::FocusLost));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            out.push_back(InputEvent::Of(InputEventType::FocusGained));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back straight to maximised, so this clears the flag as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.push_back(InputEvent::Of(InputEventType::Exposed));
            return;
        default:
            return;
    }
    UpdatePause(out);
    UpdateHidden(out);
}

void SdlEventTranslator::OnMouseButton(const SDL_MouseButtonEvent& event,
                                       std::vector<InputEvent>& out) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    Vec2 at = WindowToLogical(static_cast<float>(event.x), static_cast<float>(event.y));
    out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(at)
                                                    : InputEvent::PointerUp(at));
}

// Only the first finger down drives the pointer until it lifts; other fingers are ignored.
void SdlEventTranslator::OnFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& out) {
    // SDL gives finger positions as fractions of the window, so 0.5 across an 800-wide window is
    // 400, the same units as the mouse.
    Vec2 at = WindowToLogical(event.x * window.width, event.y * window.height);
    if (event.type == SDL_FINGERDOWN && !fingerDown) {
        fingerDown = true;
        finger = event.fingerId;
        out.push_back(InputEvent::PointerDown(at));
        return;
    }
    // A second finger's press also ends here, as its id differs. Once the first lifts, fingers
    // still resting stay ignored until a new press.
    if (!fingerDown || event.fingerId != finger) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::PointerMove(at));
    } else if (event.type == SDL_FINGERUP) {
        fingerDown = false;
        out.push_back(InputEvent::PointerUp(at));
    }
}

void SdlEventTranslator::OnKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out) {
    // Keys without a mapping send neither a press nor a release.
    Key key = KeyFromSdl(event.keysym.sym);
    if (key == Key::Unknown) {
        return;
    }
    out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key, event.repeat != 0)
                                            : InputEvent::KeyUp(key));
}

void SdlEventTranslator::OnWheel(const SDL_MouseWheelEvent& event, std::vector<InputEvent>& out) {
    // With flipped scrolling SDL reports reversed amounts; the sign undoes that, so a reported 1
    // becomes -1.
    float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    out.push_back(InputEvent::Wheel({event.preciseX * flip, event.preciseY * flip}));
}

// Sends an event only when the combined state changes: losing focus and then minimising gives one
// Pause, and Resume waits until all three causes are gone.
void SdlEventTranslator::UpdatePause(std::vector<InputEvent>& out) {
    bool shouldPause = !focused || minimised || background;
    if (shouldPause == paused) {
        return;
    }
    paused = shouldPause;
    out.push_back(InputEvent::Of(paused ? InputEventType::Pause : InputEventType::Resume));
}

void SdlEventTranslator::UpdateHidden(std::vector<InputEvent>& out) {
    // Focus is left out because an unfocused window may still be in view: it pauses but is not
    // hidden.
    bool shouldHide = minimised || background;
    if (shouldHide == hidden) {
        return;
    }
    hidden = shouldHide;
    out.push_back(InputEvent::Of(hidden ? InputEventType::Hidden : InputEventType::Shown));
}

// Goes from window units to drawable pixels, then through the letterbox, which was built from the
// drawable's size.
Vec2 SdlEventTranslator::WindowToLogical(float x, float y) const {
    return letterbox.ToLogical({x * pixelsPerWindowX, y * pixelsPerWindowY});
}

}  // namespace engine
