// Bookkeeping of the silent device.
#include "NullAudio.h"

#include "engine/core/Log.h"

namespace engine {

ClipId NullAudio::LoadClip(const AudioClip& clip) {
    // A clip's id is its index plus one, so the first is 1 and lookups subtract one. Clips are
    // never removed, which keeps ids valid; loading the same clip twice gives two ids.
    clips.push_back({clip.Name(), clip.Length()});
    loadedSamples += clip.Samples().size();
    return ClipId{static_cast<uint32_t>(clips.size())};
}

VoiceId NullAudio::Play(ClipId clip, float volume, bool loop) {
    if (!clip || clip.value > clips.size()) {
        Log::Warning("NullAudio: Play of a clip that was never loaded");
        return {};
    }
    // Rising ids double as map keys, which is what lets PlayingVoices return voices in starting
    // order.
    VoiceId id{++lastVoice};
    const ClipInfo& info = clips[clip.value - 1];
    voices[id.value] = VoiceState{id, clip, info.name, ClampVolume(volume), loop, 0.0f};
    history.push_back(info.name);
    return id;
}

void NullAudio::Stop(VoiceId voice) {
    // An unknown or ended voice is ignored, and the play history keeps its entry.
    voices.erase(voice.value);
}

void NullAudio::StopAll() {
    voices.clear();
}

void NullAudio::SetVoiceVolume(VoiceId voice, float volume) {
    auto found = voices.find(voice.value);
    if (found != voices.end()) {
        found->second.volume = ClampVolume(volume);
    }
}

bool NullAudio::IsPlaying(VoiceId voice) const {
    return voices.contains(voice.value);
}

void NullAudio::SetMasterVolume(float volume) {
    // Kept apart from the voices: their stored volumes do not include the master level.
    masterVolume = ClampVolume(volume);
}

void NullAudio::Advance(float seconds) {
    // Zero, negative and NaN steps leave the clock where it is.
    if (!(seconds > 0.0f)) {
        return;
    }
    for (auto it = voices.begin(); it != voices.end();) {
        VoiceState& state = it->second;
        state.elapsed += seconds;
        // Reaching the length exactly counts as ended: a 1 s one-shot is gone after two steps of
        // 0.5 s. A loop's elapsed time keeps growing past the clip's length.
        bool ended = !state.loop && state.elapsed >= clips[state.clip.value - 1].length;
        // Erasing invalidates the iterator, so the walk goes on from the one erase returns.
        it = ended ? voices.erase(it) : std::next(it);
    }
}

std::vector<NullAudio::VoiceState> NullAudio::PlayingVoices() const {
    std::vector<VoiceState> playing;
    for (const auto& [id, state] : voices) {
        playing.push_back(state);
    }
    return playing;
}

const NullAudio::VoiceState* NullAudio::Voice(VoiceId voice) const {
    auto found = voices.find(voice.value);
    // Points into the map, so it is good only until that voice ends or is stopped.
    return found == voices.end() ? nullptr : &found->second;
}

bool NullAudio::IsClipPlaying(std::string_view clipName) const {
    for (const auto& [id, state] : voices) {
        if (state.clipName == clipName) {
            return true;
        }
    }
    return false;
}

std::string NullAudio::ClipName(ClipId clip) const {
    if (!clip || clip.value > clips.size()) {
        return {};
    }
    return clips[clip.value - 1].name;
}

}  // namespace engine
