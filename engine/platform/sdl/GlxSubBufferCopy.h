// Shows a part of the back buffer in an X11 window without swapping, through GLX's copy of a
// sub-buffer: the back buffer keeps its picture, so the next frame need draw only what changed.
#pragma once

#include "engine/platform/Letterbox.h"

namespace engine {

class GlxSubBufferCopy {
  public:
    GlxSubBufferCopy() = default;
    GlxSubBufferCopy(const GlxSubBufferCopy&) = delete;
    GlxSubBufferCopy& operator=(const GlxSubBufferCopy&) = delete;
    ~GlxSubBufferCopy();

    // Looks for the copy in the current context; false where SDL drew through EGL, or the
    // driver lacks it.
    bool Find();
    bool Available() const { return copy != nullptr; }
    // The window's size as the X server has it now, which SDL learns of only later.
    PixelSize ServerSize() const;
    // `part` is in drawable pixels from the top-left corner, cut to `drawable`, whose height
    // turns it round.
    void Show(PixelRect part, PixelSize drawable) const;

  private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                  int height);
    void* display = nullptr;
    unsigned long window = 0;
    using GeometryFunction = int (*)(void* display, unsigned long drawable, unsigned long* root,
                                     int* x, int* y, unsigned int* width, unsigned int* height,
                                     unsigned int* border, unsigned int* depth);
    CopyFunction copy = nullptr;
    void* x11 = nullptr;
    GeometryFunction geometry = nullptr;
};

}  // namespace engine
