// Where the game reads its shipped assets from.
#pragma once

#include <string>

class GameAssets {
  public:
    // CREASE_ASSETS when it is set and not empty, so a run can use another copy of the assets;
    // else the assets folder of the source tree the game was built from.
    static std::string Folder();
};
