// The two instruments and the wrap-round mixing that makes music loops seamless.
#include "NoteSequencer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Serves twice in Pad: as the extra length after the gate and as the release given to the
// envelope. The two must stay equal, or the tail is cut short or followed by silence.
constexpr float PAD_RELEASE = 0.6f;
constexpr float PAD_DETUNE = 0.004f;
constexpr float PLUCK_RING = 0.25f;

Signal Pad(float hz, float gateSeconds, float velocity) {
    float seconds = gateSeconds + PAD_RELEASE;
    // Two saws 0.4% above and below the pitch drift in and out of phase. At 440 Hz they run at
    // 441.76 and 438.24 Hz, which beats about 3.5 times a second.
    Signal out = ClipSynth::Tone(Waveform::Saw, hz * (1.0f + PAD_DETUNE), seconds, 0.5f);
    ClipSynth::MixInto(out, ClipSynth::Tone(Waveform::Saw, hz * (1.0f - PAD_DETUNE), seconds),
                       0.5f);
    ClipSynth::LowPass(out, std::min(hz * 3.0f, 2400.0f));
    // Short notes shrink the attack to half the gate: 0.2 s held gives 0.1 s. From 0.5 s up it
    // stays at 0.25 s.
    float attack = std::min(0.25f, gateSeconds * 0.5f);
    ClipSynth::ApplyAdsr(out, {attack, 0.3f, 0.8f, PAD_RELEASE});
    ClipSynth::Scale(out, 0.3f * velocity);
    return out;
}

Signal Pluck(float hz, float gateSeconds, float velocity) {
    float seconds = gateSeconds + PLUCK_RING;
    Signal out = ClipSynth::Tone(Waveform::Triangle, hz, seconds, 0.8f);
    ClipSynth::MixInto(out, ClipSynth::Tone(Waveform::Square, hz, seconds), 0.2f);
    // Both figures follow the pitch until their caps: 2640 and 660 at 440 Hz, capped above 1500 Hz
    // and 2000 Hz respectively.
    ClipSynth::LowPass(out, std::min(hz * 6.0f, 9000.0f), std::min(hz * 1.5f, 3000.0f));
    ClipSynth::ApplyDecay(out, 0.12f + 0.3f * gateSeconds);
    ClipSynth::ApplyFades(out, 0.003f, 0.03f);
    ClipSynth::Scale(out, 0.5f * velocity);
    return out;
}

}  // namespace

float NoteSequencer::MidiToHz(int midi) {
    // Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

float NoteSequencer::BeatSeconds(float bpm) {
    return 60.0f / bpm;
}

Signal NoteSequencer::RenderNote(Instrument instrument, float hz, float gateSeconds,
                                 float velocity) {
    if (instrument == Instrument::Pad) {
        return Pad(hz, gateSeconds, velocity);
    }
    return Pluck(hz, gateSeconds, velocity);
}

Signal NoteSequencer::RenderLoop(const std::vector<Track>& tracks, float bpm, float loopBeats) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(bpm > 0.0f) || !(loopBeats > 0.0f)) {
        Log::Warning("NoteSequencer: the tempo and the loop length must be positive");
        return {};
    }
    float beatSeconds = BeatSeconds(bpm);
    Signal loop = ClipSynth::Silence(loopBeats * beatSeconds);
    NoteCache cache;
    for (const Track& track : tracks) {
        RenderTrack(track, beatSeconds, cache, loop);
    }
    return loop;
}

void NoteSequencer::RenderTrack(const Track& track, float beatSeconds, NoteCache& cache,
                                Signal& loop) {
    float beat = 0.0f;
    for (const Note& note : track.notes) {
        float beats = std::max(note.beats, 0.0f);
        if (note.midi != Note::REST && beats > 0.0f) {
            float gate = beats * beatSeconds;
            // Keyed by whole frames, so gates that differ by less than a frame can share a voice.
            NoteKey key{track.instrument, note.midi, ClipSynth::Frames(gate)};
            auto found = cache.find(key);
            if (found == cache.end()) {
                // Rendered at full velocity because the key holds no level; both instruments apply
                // velocity as a plain scale at the end, so MixWrapped can do it instead.
                Signal voice = RenderNote(track.instrument, MidiToHz(note.midi), gate, 1.0f);
                found = cache.emplace(key, std::move(voice)).first;
            }
            MixWrapped(loop, found->second, note.velocity * track.gain,
                       ClipSynth::Frames(beat * beatSeconds));
        }
        // Rests move the cursor too, while a negative length was raised to zero and cannot move it
        // back.
        beat += beats;
    }
}

void NoteSequencer::MixWrapped(Signal& loop, const Signal& voice, float gain, size_t offset) {
    if (loop.empty()) {
        return;
    }
    // With a loop of 100 frames, offset 250 lands on 50. A voice longer than the loop goes round
    // again and adds to itself.
    size_t at = offset % loop.size();
    for (float sample : voice) {
        loop[at] += gain * sample;
        at = at + 1 == loop.size() ? 0 : at + 1;
    }
}

}  // namespace engine
