// The season state as the preference keys hold it. Once "NewSaveMethodUsed" is 1 the keys are
// the season state, and the file's season record only seeds them before that.
#pragma once

#include "game/persistence/records/MatchProgressionSaveStructure.h"
#include "game/persistence/records/Save.h"

class SeasonPreferences {
  public:
    // More fixtures than a season could ever hold mean a damaged store.
    static constexpr int MAX_FIXTURES = 64;

    static MatchProgressionSaveStructure Read();
    // Writes every season key, sets "NewSaveMethodUsed" to 1 and flushes the store.
    static void Write(const MatchProgressionSaveStructure& season);
    // Seeds the keys from the file's season while they are not yet in use; then the keys' state.
    static MatchProgressionSaveStructure Restore(const Save& saveFile);
};
