// One audio source of the sound manager: a clip, whether it loops, and an enabled switch.
// Switching a channel off stops it; switching it back on restarts a loop that was playing.
#pragma once

#include "engine/audio/AudioTypes.h"

class SoundChannel {
  public:
    engine::ClipId clip;
    bool loop = false;
    float volume = 1;

    bool enabled() const { return enabledSelf; }
    // Changes the volume of what plays now and of what plays next.
    void SetVolume(float value);
    void SetEnabled(bool value);
    // Starts the clip from its beginning; nothing plays while the channel is off.
    void Play();
    // Plays another clip once over whatever the channel plays; nothing while it is off.
    void PlayOneShot(engine::ClipId oneShot);
    void Stop();
    bool isPlaying() const;

  private:
    void StartVoice();

    engine::VoiceId voice;
    bool enabledSelf = true;
    bool playRequested = false;
};
