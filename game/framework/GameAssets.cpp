// The one place that decides the shipped asset folder.
#include "game/framework/GameAssets.h"

#include <cstdlib>

std::string GameAssets::Folder() {
    const char* chosen = std::getenv("CREASE_ASSETS");
    if (chosen && *chosen)
        return chosen;
    return CREASE_ASSET_DIR;
}
