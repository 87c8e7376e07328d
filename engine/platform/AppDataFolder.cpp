// Resolving, creating and remembering the app data folder. Every call on the folder takes an
// error code: a name too long, a symlink loop or a parent that cannot be entered is a message,
// never an exception.
#include "engine/platform/AppDataFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty XDG variable means the same as none, but SDL would put the folder at the root.
void ForgetEmptyXdgVariables() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // Only a variable that is set and empty is removed, and from the whole process's
        // environment, so later readers in this process find it unset too.
        if (value && !*value)
            unsetenv(name);
    }
}

}  // namespace

void AppDataFolder::SetName(const std::string& organisation, const std::string& application) {
    Current().organisation = organisation;
    Current().application = application;
}

bool AppDataFolder::Initialise(const std::string& dataDir, std::string& error) {
    std::string reason;
    std::string folder = dataDir.empty() ? DefaultPath(&reason) : dataDir;
    if (folder.empty()) {
        error = "no per-user data folder is available (" + reason + "); pass --data-dir DIR";
        return false;
    }
    std::error_code code;
    fs::path absolute = fs::absolute(folder, code);
    if (code) {
        error = "cannot resolve data folder '" + folder + "': " + code.message();
        return false;
    }
    // Dot segments are folded without touching the disk, so `/home/u/old/../data/` becomes
    // `/home/u/data/`; the loop then drops the separator, and its size check keeps the root `/`
    // from becoming empty.
    std::string resolved = absolute.lexically_normal().string();
    while (resolved.size() > 1 && resolved.back() == '/') {
        resolved.pop_back();
    }
    if (!Prepare(resolved, error)) {
        return false;
    }
    Current().folder = resolved;
    Log::Info("App data folder: " + resolved);
    return true;
}

// An empty folder means none has been chosen yet. UseFallback always stores a non-empty one, so a
// failed first attempt is not repeated on later calls. The reference is to the shared state, so a
// later Initialise changes what the caller sees through it.
const std::string& AppDataFolder::Path() {
    if (Current().folder.empty()) {
        std::string error;
        if (!Initialise("", error)) {
            Log::Error("App data folder: " + error);
            UseFallback();
        }
    }
    return Current().folder;
}

std::string AppDataFolder::PathOf(std::string_view name) {
    std::string path = Path();
    path += '/';
    path += name;
    return path;
}

std::string AppDataFolder::DefaultPath(std::string* reason) {
    const State& state = Current();
    if (state.application.empty()) {
        if (reason)
            *reason = "the program has not named it";
        return {};
    }
    // Must come before SDL_GetPrefPath, which reads XDG_DATA_HOME on Linux.
    ForgetEmptyXdgVariables();
    char* pref = SDL_GetPrefPath(state.organisation.c_str(), state.application.c_str());
    if (pref == nullptr) {
        if (reason)
            *reason = SDL_GetError();
        return {};
    }
    // SDL allocates the string, so it is copied before SDL_free gives it back.
    std::string path = pref;
    SDL_free(pref);
    return path;
}

AppDataFolder::State& AppDataFolder::Current() {
    static State state;
    return state;
}

bool AppDataFolder::Prepare(const std::string& folder, std::string& error) {
    std::error_code code;
    fs::file_status status = fs::status(folder, code);
    // When the status cannot be read, exists() is false here, so that case is left to the creation
    // and recheck below to report.
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "cannot create data folder '" + folder + "': a file is in the way";
        return false;
    }
    // A folder that is already there is no error, so the outcome is judged by code and the
    // recheck, not by the returned bool.
    fs::create_directories(folder, code);
    std::error_code checked;
    if (!code && fs::is_directory(folder, checked)) {
        return true;
    }
    error = "cannot create data folder '" + folder + "': " + (code ? code : checked).message();
    return false;
}

// Keeps the game able to run (and say so) when the home folder is unusable.
void AppDataFolder::UseFallback() {
    std::error_code code;
    fs::path temp = fs::temp_directory_path(code);
    const std::string& name = Current().application;
    // With `/tmp` as the temporary folder and `Game` as the application this gives `/tmp/Game`, or
    // `/tmp/app-data` when no name is set.
    std::string folder =
        (code ? fs::path(".") : temp).string() + "/" + (name.empty() ? "app-data" : name);
    std::string error;
    if (!Prepare(folder, error)) {
        Log::Error("App data folder: " + error + "; using the working folder");
        folder = ".";
    }
    Log::Warning("App data folder: using " + folder + "; what is kept there may be lost");
    Current().folder = folder;
}

}  // namespace engine
