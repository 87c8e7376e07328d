// The game's made sounds loaded into the running audio device once, found by name.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/ScriptableObject.h"

#include <map>
#include <string>
#include <string_view>

class SoundManager;

class SoundLibrary : public engine::ScriptableObject {
  public:
    static constexpr const char* ASSET_NAME = "SoundLibrary";

    // The library of the current application's device, loading the clips on first use (and
    // again when the device has changed); none when no application runs.
    static SoundLibrary* ForCurrentDevice();

    // No clip for an unknown name.
    engine::ClipId Get(std::string_view name) const;
    // Gives a sound manager the game's clips (the scene data of every scene with sound).
    void Wire(SoundManager& manager) const;

  private:
    void LoadInto(engine::AudioDevice& device);

    // Only compared, never followed: tells whether the clips belong to the running device.
    const void* loadedDevice = nullptr;
    std::map<std::string, engine::ClipId, std::less<>> clips;
};
