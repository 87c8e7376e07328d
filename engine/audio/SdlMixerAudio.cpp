// SDL_mixer backend: one mixer channel per voice, clips converted to the device's format once.
#include "SdlMixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

void WarnSilent(const std::string& what) {
    Log::Warning("SdlMixerAudio: " + what + " (" + SDL_GetError() + "); sound is off");
}

}  // namespace

// Frees only the chunk's header: Mix_QuickLoad_RAW leaves the samples with its caller, here the
// clip's own pcm.
void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerAudio::SdlMixerAudio(const SdlMixerAudioDef& def) {
    open = Open(def);
}

// Teardown runs in the reverse order of Open. When Open failed it has already given back what it
// started, so there is nothing to release.
SdlMixerAudio::~SdlMixerAudio() {
    if (!open) {
        return;
    }
    // Channels read straight from the clips' pcm, so all of them (-1) must stop before the clips
    // go.
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The driver hint is set at override priority, so it beats the environment, and only around the
// start, so later starts choose for themselves. Each success needs one SDL_QuitSubSystem, from
// Open or the destructor.
bool SdlMixerAudio::StartSdlAudio(const char* driver) {
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!started) {
        WarnSilent("no audio driver");
    }
    return started;
}

bool SdlMixerAudio::Open(const SdlMixerAudioDef& def) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Returns how often the mixer is open, so 0 means free. Checking before anything starts leaves
    // nothing to undo.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        Log::Warning("SdlMixerAudio: the mixer is already open elsewhere; this device is silent");
        return false;
    }
    if (!StartSdlAudio(def.driver)) {
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, and every clip is converted
    // once to what the mixer reports below.
    int bufferFrames = std::clamp(def.bufferFrames, 256, 8192);
    const int mixChannels = std::clamp(def.channels, 1, 2);
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, mixChannels, bufferFrames,
                            nullptr, 0) != 0) {
        WarnSilent("no audio device");
        // The destructor skips a device that is not open, so the subsystem must be given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&deviceFrequency, &deviceFormat, &deviceChannels);
    // One slot for each channel actually allocated, at least one. Zero marks a slot no voice has
    // used, as voice ids start at one.
    channelVoices.assign(static_cast<size_t>(Mix_AllocateChannels(std::max(def.voices, 1))), 0);
    // The mixer's master level outlives a close, so a new device starts it afresh.
    Mix_MasterVolume(MIX_MAX_VOLUME);
    Log::Info(std::string("SdlMixerAudio: playing through ") + SDL_GetCurrentAudioDriver());
    return true;
}

std::vector<uint8_t> SdlMixerAudio::ToDeviceFormat(const AudioClip& clip) const {
    const std::vector<int16_t>& samples = clip.Samples();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                          AudioClip::SAMPLE_RATE, deviceFormat, static_cast<Uint8>(deviceChannels),
                          deviceFrequency) < 0) {
        Log::Warning("SdlMixerAudio: cannot convert clip '" + clip.Name() + "': " + SDL_GetError());
        return {};
    }
    size_t bytes = samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs len_mult times the input size, even where the
    // result is smaller.
    std::vector<uint8_t> pcm(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(pcm.data(), samples.data(), bytes);
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("SdlMixerAudio: cannot convert clip '" + clip.Name() + "': " + SDL_GetError());
        return {};
    }
    // Only a conversion sets len_cvt. For example, 100 mono frames are 200 bytes and become 400 on
    // a 16-bit stereo device at the same rate.
    pcm.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : bytes);
    // The conversion's room for a longer result is not kept for the clip's whole life.
    pcm.shrink_to_fit();
    return pcm;
}

// An entry is added even for an empty or unconvertible clip, so an id is always its position plus
// one: the third clip gets id 3 and sits at clips[2].
ClipId SdlMixerAudio::LoadClip(const AudioClip& clip) {
    LoadedClip loaded;
    if (open && !clip.IsEmpty()) {
        loaded.pcm = ToDeviceFormat(clip);
    }
    if (!loaded.pcm.empty()) {
        loaded.chunk.reset(
            Mix_QuickLoad_RAW(loaded.pcm.data(), static_cast<Uint32>(loaded.pcm.size())));
    }
    const size_t bytes = loaded.pcm.size();
    // The chunk points into pcm's heap buffer, which moving the vector leaves in place. The size
    // is read beforehand because the move empties pcm.
    clips.push_back(std::move(loaded));
    Log::Debug("SdlMixerAudio: clip '" + clip.Name() + "' holds " + std::to_string(bytes) +
               " bytes; the clips hold " + std::to_string(ClipBytes()));
    return ClipId{static_cast<uint32_t>(clips.size())};
}

size_t SdlMixerAudio::ClipBytes() const {
    size_t total = 0;
    for (const LoadedClip& clip : clips)
        total += clip.pcm.size();
    return total;
}

VoiceId SdlMixerAudio::Play(ClipId clip, float volume, bool loop) {
    if (!clip || clip.value > clips.size()) {
        Log::Warning("SdlMixerAudio: Play of a clip that was never loaded");
        return {};
    }
    Mix_Chunk* chunk = clips[clip.value - 1].chunk.get();
    if (!open || chunk == nullptr) {
        return {};
    }
    int channel = FreeChannel();
    if (channel < 0) {
        return {};
    }
    // The volume goes on before the start so a quiet voice never blips at full level.
    Mix_Volume(channel, ToMixVolume(volume));
    // The last argument counts repeats: -1 loops until halted, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("SdlMixerAudio: cannot play: ") + Mix_GetError());
        return {};
    }
    VoiceId id{++lastVoice};
    // Overwriting the slot makes the handle of the channel's previous voice stale.
    channelVoices[static_cast<size_t>(channel)] = id.value;
    return id;
}

// Asks the mixer rather than channelVoices, whose slots keep their id after a sound ends.
int SdlMixerAudio::FreeChannel() const {
    for (size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (Mix_Playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    Log::Warning("SdlMixerAudio: every voice is busy; a sound is dropped");
    return -1;
}

// A matching slot is not enough: if voice 5 has finished on channel 2, the slot still says 5 but
// the channel is idle, so the result is -1. Without an open device there are no slots, and the
// mixer is never called.
int SdlMixerAudio::ChannelOf(VoiceId voice) const {
    if (!voice) {
        return -1;
    }
    for (size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (channelVoices[channel] == voice.value && Mix_Playing(static_cast<int>(channel)) != 0) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void SdlMixerAudio::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerAudio::StopAll() {
    if (open) {
        Mix_HaltChannel(-1);
    }
}

void SdlMixerAudio::SetVoiceVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, ToMixVolume(volume));
    }
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

// The clamped value is kept even without a device; only the mixer call needs one.
void SdlMixerAudio::SetMasterVolume(float volume) {
    masterVolume = ClampVolume(volume);
    if (open) {
        Mix_MasterVolume(ToMixVolume(masterVolume));
    }
}

}  // namespace engine
