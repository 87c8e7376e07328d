// The one place that decides the shipped asset folder.
#include "game/framework/GameAssets.h"

#include "engine/platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string GameAssets::Folder() {
    const char* chosen = std::getenv("CREASE_ASSETS");
    if (chosen && *chosen)
        return chosen;
    std::string installed = InstalledFolder();
    std::error_code code;
    // The data subfolder itself must exist, not only the folder above it. The overload taking an
    // error code returns false when the lookup fails instead of throwing, so the source tree's
    // folder is used.
    if (!installed.empty() && std::filesystem::is_directory(installed + "/data", code))
        return installed;
    return CREASE_ASSET_DIR;
}

std::string GameAssets::InstalledFolder() {
    return engine::ProgramFolder::SharedFolder(APPLICATION);
}
