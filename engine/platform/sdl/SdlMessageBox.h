// A message box for an error that stops the program before or instead of its window, for a
// player who started it from the desktop and never sees standard error.
#pragma once

#include <string>

namespace engine {

class SdlMessageBox {
  public:
    // True when a desktop session is there to show a box in.
    static bool DisplayExists();
    // Shows the error and waits until it is dismissed; false, doing nothing, without a display
    // or when the box cannot be shown.
    static bool ShowError(const std::string& title, const std::string& message);
};

}  // namespace engine
