#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr const char* EXTENSION = "GLX_MESA_copy_sub_buffer";

// GLX hands out entry points for any name, so the extension string decides.
bool Listed(const char* extensions) {
    if (extensions == nullptr)
        return false;
    const std::string list = std::string(" ") + extensions + " ";
    return list.find(std::string(" ") + EXTENSION + " ") != std::string::npos;
}

}  // namespace

// The X11 types are left opaque, so the build needs no GLX headers.
bool GlxSubBufferCopy::Find() {
    copy = nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0)
        return false;
    auto currentDisplay =
        reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto currentDrawable =
        reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto queryExtensions = reinterpret_cast<const char* (*)(void*, int)>(
        SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (currentDisplay == nullptr || currentDrawable == nullptr || queryExtensions == nullptr)
        return false;
    display = currentDisplay();
    drawable = currentDrawable();
    if (display == nullptr || drawable == 0 || !Listed(queryExtensions(display, 0)))
        return false;
    copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copy != nullptr;
}

void GlxSubBufferCopy::Show(const PixelRect& part, int drawableHeight) const {
    if (copy != nullptr && part.width > 0 && part.height > 0)
        copy(display, drawable, part.x, drawableHeight - part.y - part.height, part.width,
             part.height);
}

}  // namespace engine
