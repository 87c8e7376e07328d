#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr const char* EXTENSION = "GLX_MESA_copy_sub_buffer";
constexpr int GLX_WIDTH = 0x801D;
constexpr int GLX_HEIGHT = 0x801E;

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
    window = currentDrawable();
    if (display == nullptr || window == 0 || !Listed(queryExtensions(display, 0)))
        return false;
    query = reinterpret_cast<QueryFunction>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    if (query == nullptr)
        return false;
    copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copy != nullptr;
}

PixelSize GlxSubBufferCopy::ServerSize() const {
    unsigned int width = 0, height = 0;
    if (query != nullptr) {
        query(display, window, GLX_WIDTH, &width);
        query(display, window, GLX_HEIGHT, &height);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// A part reaching past the window's picture is an X error, which ends the program.
void GlxSubBufferCopy::Show(PixelRect part, PixelSize drawable) const {
    const int right = std::min(part.x + part.width, drawable.width);
    const int bottom = std::min(part.y + part.height, drawable.height);
    part.x = std::max(part.x, 0);
    part.y = std::max(part.y, 0);
    if (copy != nullptr && right > part.x && bottom > part.y)
        copy(display, window, part.x, drawable.height - bottom, right - part.x, bottom - part.y);
}

}  // namespace engine
