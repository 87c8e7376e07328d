// A channel playing through the running application's audio device.
#include "game/ui/SoundChannel.h"

#include "engine/app/Application.h"

namespace {

// Looks the device up at every call, so a channel can be used with no application running. Each
// channel keeps the handle of its latest voice and whether Play was asked for. That request
// outlives being switched off, which is how SetEnabled knows to start a loop again.
engine::AudioDevice* Device() {
    engine::Application* app = engine::Application::Current();
    return app ? &app->audio() : nullptr;
}

}  // namespace

void SoundChannel::SetEnabled(bool value) {
    if (value == enabledSelf)
        return;
    enabledSelf = value;
    if (!enabledSelf) {
        if (engine::AudioDevice* device = Device())
            device->Stop(voice);
        voice = {};
    } else if (playRequested && loop) {
        StartVoice();
    }
}

void SoundChannel::SetVolume(float value) {
    volume = engine::ClampVolume(value);
    if (engine::AudioDevice* device = Device())
        device->SetVoiceVolume(voice, volume);
}

void SoundChannel::Play() {
    playRequested = true;
    if (enabledSelf)
        StartVoice();
}

void SoundChannel::PlayOneShot(engine::ClipId oneShot) {
    engine::AudioDevice* device = Device();
    // The voice is not kept, so Stop and later volume changes do not reach it.
    if (enabledSelf && device)
        device->Play(oneShot, volume, false);
}

void SoundChannel::Stop() {
    playRequested = false;
    if (engine::AudioDevice* device = Device())
        device->Stop(voice);
    voice = {};
}

bool SoundChannel::isPlaying() const {
    engine::AudioDevice* device = Device();
    return device && device->IsPlaying(voice);
}

void SoundChannel::StartVoice() {
    engine::AudioDevice* device = Device();
    if (!device)
        return;
    // Stopped first, because overwriting the handle would leave the old voice playing with no way
    // to stop it.
    device->Stop(voice);
    voice = device->Play(clip, volume, loop);
}
