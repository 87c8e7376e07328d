/*
 * Shows an error in a blocking SDL box, but only once the environment names an X11 or Wayland
 * display; otherwise the caller just gets false.
 */
#include "engine/platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

bool SdlMessageBox::DisplayExists() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable set but empty counts as no display.
        if (value && *value)
            return true;
    }
    return false;
}

bool SdlMessageBox::ShowError(const std::string& title, const std::string& message) {
    if (!DisplayExists())
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace engine
