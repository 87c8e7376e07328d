// A complete audio device that makes no sound: it keeps track of what would be playing, at
// what volume and whether looped, so tests can ask. Time moves only through Advance.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NullAudio : public AudioDevice {
  public:
    struct VoiceState {
        VoiceId id;
        ClipId clip;
        std::string clipName;
        float volume = 1.0f;
        bool loop = false;
        float elapsed = 0.0f;
    };

    ClipId LoadClip(const AudioClip& clip) override;
    VoiceId Play(ClipId clip, float volume = 1.0f, bool loop = false) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume; }
    bool MakesSound() const override { return false; }

    // One-shot voices end once their clip's length has passed; loops go on.
    void Advance(float seconds);

    // Playing voices in the order they were started.
    std::vector<VoiceState> PlayingVoices() const;
    // Null when the voice is not playing.
    const VoiceState* Voice(VoiceId voice) const;
    bool IsClipPlaying(std::string_view clipName) const;
    // The names of every clip started, in order, including those that have ended.
    const std::vector<std::string>& PlayHistory() const { return history; }
    void ClearHistory() { history.clear(); }
    // Empty for an unknown id.
    std::string ClipName(ClipId clip) const;
    // How many samples the loaded clips carried, all told.
    size_t LoadedSamples() const { return loadedSamples; }

  private:
    struct ClipInfo {
        std::string name;
        float length = 0.0f;
    };

    std::vector<ClipInfo> clips;
    std::map<uint32_t, VoiceState> voices;
    std::vector<std::string> history;
    uint32_t lastVoice = 0;
    float masterVolume = 1.0f;
    size_t loadedSamples = 0;
};

}  // namespace engine
