#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <SDL.h>

#include <algorithm>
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
    window = currentDrawable();
    if (display == nullptr || window == 0 || !Listed(queryExtensions(display, 0)))
        return false;
    // SDL has the X library loaded already; this takes another hold on it.
    if (x11 == nullptr)
        x11 = SDL_LoadObject("libX11.so.6");
    geometry = x11 != nullptr
                   ? reinterpret_cast<GeometryFunction>(SDL_LoadFunction(x11, "XGetGeometry"))
                   : nullptr;
    if (geometry == nullptr)
        return false;
    copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copy != nullptr;
}

GlxSubBufferCopy::~GlxSubBufferCopy() {
    if (x11 != nullptr)
        SDL_UnloadObject(x11);
}

// One round trip to the server for both sides.
PixelSize GlxSubBufferCopy::ServerSize() const {
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (geometry == nullptr ||
        geometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return {};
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
