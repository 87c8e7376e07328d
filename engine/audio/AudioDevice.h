// What the game plays sound through. Backends: SdlMixerAudio for a real device, NullAudio for
// headless runs and tests.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Copies the clip's samples; the id stays valid for the device's life, also for an empty
    // clip (which may start no voice when played).
    virtual ClipId LoadClip(const AudioClip& clip) = 0;
    // Volumes are in [0, 1] and clamped to it. Returns no voice when the clip is unknown or
    // nothing could be started; every call below accepts such a handle and does nothing.
    virtual VoiceId Play(ClipId clip, float volume = 1.0f, bool loop = false) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    // False when nothing loaded will ever be heard (no sound device, or one that only keeps
    // count), so clips need names and lengths but no samples.
    virtual bool MakesSound() const = 0;
};

}  // namespace engine
