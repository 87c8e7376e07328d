// Every sound of the game, made in code at start-up so no audio files ship with it.
#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

class SoundBank {
  public:
    // "BatHit1" to "BatHit3", "WicketHit", "CrowdLoop", "Cheer", "Disappointment",
    // "MoneyEarned", "MoneySpent", "MenuMusic" and "ButtonClick". "CrowdLoop" and "MenuMusic"
    // are made to be looped. The same clips come out on every run.
    static std::vector<engine::AudioClip> Build();
    // The same clips' names, channels and lengths without a sample made, for a device that
    // plays nothing.
    static std::vector<engine::AudioClip> Outlines();
};
