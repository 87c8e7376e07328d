// Where the game reads its shipped assets from.
#pragma once

#include <string>

class GameAssets {
  public:
    // The name of the game's folders: its per-user data folder and, when installed,
    // <prefix>/share/<name>/ beside <prefix>/bin/.
    static constexpr const char* APPLICATION = "CreaseAndCoin";

    // CREASE_ASSETS when it is set and not empty, so a run can use another copy of the assets;
    // else the copy installed with the program, when there is one; else the assets folder of
    // the source tree the game was built from.
    static std::string Folder();
    // Where an installed copy of the game keeps its assets; empty when unknown.
    static std::string InstalledFolder();
};
