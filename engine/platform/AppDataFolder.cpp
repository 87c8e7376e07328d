// Resolving, creating and remembering the app data folder.
#include "engine/platform/AppDataFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool AppDataFolder::Initialise(const std::string& dataDir, std::string& error) {
    std::string folder = dataDir.empty() ? DefaultPath() : dataDir;
    if (folder.empty()) {
        error = "no per-user data folder is available; pass --data-dir DIR";
        return false;
    }
    std::error_code code;
    fs::path absolute = fs::absolute(folder, code);
    if (code) {
        error = "cannot resolve data folder '" + folder + "': " + code.message();
        return false;
    }
    std::string resolved = absolute.lexically_normal().string();
    while (resolved.size() > 1 && resolved.back() == '/') {
        resolved.pop_back();
    }
    if (!Prepare(resolved, error)) {
        return false;
    }
    Folder() = resolved;
    Log::Info("App data folder: " + resolved);
    return true;
}

const std::string& AppDataFolder::Path() {
    if (Folder().empty()) {
        std::string error;
        if (!Initialise("", error)) {
            Log::Error("App data folder: " + error);
            UseFallback();
        }
    }
    return Folder();
}

std::string AppDataFolder::PathOf(std::string_view name) {
    std::string path = Path();
    path += '/';
    path += name;
    return path;
}

std::string AppDataFolder::DefaultPath() {
    char* pref = SDL_GetPrefPath(ORGANISATION, APPLICATION);
    if (pref == nullptr) {
        return {};
    }
    std::string path = pref;
    SDL_free(pref);
    return path;
}

std::string& AppDataFolder::Folder() {
    static std::string folder;
    return folder;
}

bool AppDataFolder::Prepare(const std::string& folder, std::string& error) {
    std::error_code code;
    fs::create_directories(folder, code);
    if (!fs::is_directory(folder)) {
        error = "cannot create data folder '" + folder + "'" +
                (code ? ": " + code.message() : ": a file is in the way");
        return false;
    }
    return true;
}

// Keeps the game able to run (and say so) when the home folder is unusable.
void AppDataFolder::UseFallback() {
    std::error_code code;
    fs::path temp = fs::temp_directory_path(code);
    std::string folder = (code ? fs::path(".") : temp).string() + "/" + APPLICATION;
    std::string error;
    if (!Prepare(folder, error)) {
        Log::Error("App data folder: " + error + "; using the working folder");
        folder = ".";
    }
    Log::Warning("App data folder: using " + folder + "; what is kept there may be lost");
    Folder() = folder;
}

}  // namespace engine
