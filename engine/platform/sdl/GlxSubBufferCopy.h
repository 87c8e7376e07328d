// Shows a part of the back buffer in an X11 window without swapping, through GLX's copy of a
// sub-buffer: the back buffer keeps its picture, so the next frame need draw only what changed.
#pragma once

#include "engine/platform/Letterbox.h"

namespace engine {

class GlxSubBufferCopy {
  public:
    // Looks for the copy in the current context; false where SDL drew through EGL, or the
    // driver lacks it.
    bool Find();
    bool Available() const { return copy != nullptr; }
    // `part` is in drawable pixels from the top-left corner; `drawableHeight` turns it round.
    void Show(const PixelRect& part, int drawableHeight) const;

  private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                  int height);
    void* display = nullptr;
    unsigned long drawable = 0;
    CopyFunction copy = nullptr;
};

}  // namespace engine
