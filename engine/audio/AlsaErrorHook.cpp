/*
 * Redirects ALSA's error callback to the debug log for the life of the object. The library handle
 * doubles as the installed flag: it stays null unless both the library and the setter were found.
 */
#include "engine/audio/AlsaErrorHook.h"

#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace engine {

namespace {

// The shapes of snd_lib_error_handler_t and snd_lib_error_set_handler in <alsa/error.h>.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(ErrorHandler);

constexpr const char* LIBRARY = "libasound.so.2";
constexpr const char* SET_HANDLER = "snd_lib_error_set_handler";

void ToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
    // vsnprintf cuts a longer message to 511 characters and still ends it with a zero.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
               (function ? function : "?") + ") " + text);
}

SetHandler FindSetHandler(void* library) {
    return reinterpret_cast<SetHandler>(dlsym(library, SET_HANDLER));
}

}  // namespace

AlsaErrorHook::AlsaErrorHook() {
    // dlopen counts references, so this handle keeps the library loaded until the matching
    // dlclose.
    library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    SetHandler set = FindSetHandler(library);
    if (set == nullptr) {
        // Without the setter nothing was hooked, so the reference is given back and the destructor
        // has nothing to undo.
        dlclose(library);
        library = nullptr;
        return;
    }
    set(ToDebugLog);
}

AlsaErrorHook::~AlsaErrorHook() {
    if (library == nullptr) {
        return;
    }
    // Back to ALSA's own printing before our handler could be unloaded with us.
    FindSetHandler(library)(nullptr);
    dlclose(library);
}

}  // namespace engine
