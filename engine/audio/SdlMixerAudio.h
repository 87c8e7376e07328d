// The audio device on SDL_mixer. Without a usable device it logs one warning and carries on as
// a silent device: every call is accepted, Play starts nothing.
#pragma once

#include "engine/audio/AlsaErrorHook.h"
#include "engine/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct SdlMixerAudioDef {
    int voices = 16;
    int bufferFrames = 1024;  // kept within [256, 8192]
    // The mix's channels, 1 or 2. Voices are never panned, so mono clips sound the same in a
    // mono mix, where each is held at half the size.
    int channels = 2;
    // An SDL audio driver name such as "dummy", which needs no sound hardware; null leaves the
    // choice to SDL. Applies only when nothing else has started SDL's audio yet.
    const char* driver = nullptr;
};

class SdlMixerAudio : public AudioDevice {
  public:
    explicit SdlMixerAudio(const SdlMixerAudioDef& def = {});
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool IsOpen() const { return open; }
    bool MakesSound() const override { return open; }

    ClipId LoadClip(const AudioClip& clip) override;
    VoiceId Play(ClipId clip, float volume = 1.0f, bool loop = false) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume; }
    // What the loaded clips hold, in the mix's own format.
    size_t ClipBytes() const;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // SDL_mixer plays straight from pcm, so it lives as long as the chunk.
    struct LoadedClip {
        std::vector<uint8_t> pcm;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    bool Open(const SdlMixerAudioDef& def);
    bool StartSdlAudio(const char* driver);
    std::vector<uint8_t> ToDeviceFormat(const AudioClip& clip) const;
    int FreeChannel() const;
    int ChannelOf(VoiceId voice) const;

    // First, so ALSA is quiet while the device opens, and last to go.
    AlsaErrorHook alsaErrors;
    std::vector<LoadedClip> clips;
    std::vector<uint32_t> channelVoices;
    uint32_t lastVoice = 0;
    float masterVolume = 1.0f;
    bool open = false;
    int deviceFrequency = 0;
    uint16_t deviceFormat = 0;
    int deviceChannels = 0;
};

}  // namespace engine
