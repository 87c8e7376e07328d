/*
 * Finds the executable's folder through SDL and derives the shared data folder from it by path
 * arithmetic alone.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL.h>

#include <filesystem>

namespace engine {

std::string ProgramFolder::Path() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    std::string path = base;
    SDL_free(base);
    // The size test keeps a root folder as "/".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string ProgramFolder::SharedFolder(const std::string& name) {
    std::string program = Path();
    if (program.empty() || name.empty()) {
        return {};
    }
    // Folds the ".." textually: /opt/bin and "game" give /opt/share/game.
    return (std::filesystem::path(program) / ".." / "share" / name).lexically_normal().string();
}

}  // namespace engine
