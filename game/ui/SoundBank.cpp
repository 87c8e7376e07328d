// The recipes: each sound is a few synthesised layers mixed and levelled to a safe peak.
#include "SoundBank.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/NoiseSource.h"
#include "engine/audio/NoteSequencer.h"

#include <array>
#include <string>

using engine::AudioClip;
using engine::ClipSynth;
using engine::Instrument;
using engine::NoiseSource;
using engine::Note;
using engine::NoteSequencer;
using engine::Signal;
using engine::Track;
using engine::Waveform;

namespace {

// Headroom below full scale; loops sit lower because they play under everything else.
constexpr float EFFECT_PEAK = 0.85f;
// Crowd loop's peak: at 0.5 against 0.85 it reaches about 59 percent of an effect's amplitude.
constexpr float BED_PEAK = 0.5f;

// Length of the finished loop. 5.0 s at 44.1 kHz is the 220500 frames listed in Outlines(), so the
// two must change together.
constexpr float CROWD_LOOP_SECONDS = 5.0f;
// Extra noise made beyond the loop length and used up by MakeLoopable to join the end to the
// start.
constexpr float CROWD_SEAM_SECONDS = 0.25f;
constexpr float MUSIC_BPM = 100.0f;
// Four bars of four beats. The pad, bass and arpeggio tracks must each add up to this total; at
// 100 beats a minute it lasts 9.6 s.
constexpr float MUSIC_BEATS = 16.0f;

// Takes the signal by value, so callers can pass a temporary and use the result as a layer.
Signal Decaying(Signal signal, float timeConstant) {
    ClipSynth::ApplyDecay(signal, timeConstant);
    // Even a decayed signal can start or end away from zero, which would be heard as a click;
    // these very short ramps remove it without dulling the attack.
    ClipSynth::ApplyFades(signal, 0.0005f, 0.005f);
    return signal;
}

// The fixed seed makes the noise repeatable, so each caller passes its own to keep its bursts from
// sounding identical.
Signal NoiseBurst(float seconds, uint64_t seed, float centreHz, float q, float timeConstant) {
    Signal burst = ClipSynth::Noise(seconds, seed);
    ClipSynth::BandPass(burst, centreHz, q);
    return Decaying(std::move(burst), timeConstant);
}

// A knock on wood: a short resonance with a faster overtone.
Signal WoodTone(float hz, float seconds) {
    // Time constants scale with the length. For 0.12 s the body decays with 0.03 s and the
    // overtone with 0.012 s, so the knock starts bright and ends dull.
    Signal body = Decaying(ClipSynth::Tone(Waveform::Sine, hz, seconds), seconds * 0.25f);
    ClipSynth::MixInto(
        body, Decaying(ClipSynth::Tone(Waveform::Sine, hz * 2.3f, seconds), seconds * 0.1f), 0.4f);
    return body;
}

// Levelling comes last, so gains inside a recipe only set the balance between its layers; the
// final loudness is decided by the peak alone.
AudioClip Finished(std::string name, Signal signal, float peak) {
    ClipSynth::Normalize(signal, peak);
    return ClipSynth::ToClip(std::move(name), signal);
}

// The index must be 0, 1 or 2: it selects the crack and body pitches without a check, offsets the
// noise seed, and gives the clip names BatHit1 to BatHit3.
AudioClip BatHit(int index) {
    constexpr std::array<float, 3> CRACK_HZ = {1800.0f, 2200.0f, 1500.0f};
    constexpr std::array<float, 3> BODY_HZ = {900.0f, 1050.0f, 820.0f};
    size_t i = static_cast<size_t>(index);
    Signal hit = NoiseBurst(0.06f, 100 + i, CRACK_HZ[i], 2.5f, 0.012f);
    ClipSynth::MixInto(hit, WoodTone(BODY_HZ[i], 0.12f), 0.5f);
    // A falling thump under the crack and the wood. At 0.18 s it is the longest layer, so it sets
    // the clip's 7938 frames.
    ClipSynth::MixInto(hit, Decaying(ClipSynth::Sweep(Waveform::Sine, 160.0f, 60.0f, 0.18f), 0.04f),
                       0.7f);
    // No fade-in here, because the layers already carry their own and another would soften the
    // strike.
    ClipSynth::ApplyFades(hit, 0.0f, 0.01f);
    return Finished("BatHit" + std::to_string(index + 1), std::move(hit), EFFECT_PEAK);
}

AudioClip WicketHit() {
    struct Knock {
        float at, gain, crackHz, woodHz;
    };
    // Each knock comes later and quieter than the one before, like stumps and bails settling. The
    // last starts at 0.25 s and its wood tone lasts 0.1 s, giving 0.35 s or 15435 frames.
    constexpr std::array<Knock, 5> KNOCKS = {{{0.0f, 1.0f, 1600.0f, 760.0f},
                                              {0.035f, 0.7f, 2400.0f, 1210.0f},
                                              {0.09f, 0.55f, 2000.0f, 1380.0f},
                                              {0.16f, 0.4f, 2600.0f, 1150.0f},
                                              {0.25f, 0.25f, 2200.0f, 1320.0f}}};
    Signal clatter = Decaying(ClipSynth::Sweep(Waveform::Sine, 220.0f, 90.0f, 0.12f), 0.03f);
    uint64_t seed = 200;
    for (const Knock& knock : KNOCKS) {
        // The seed advances with each knock, 200 to 204, so no two cracks share the same noise.
        Signal one = NoiseBurst(0.03f, seed++, knock.crackHz, 3.0f, 0.008f);
        ClipSynth::MixInto(one, WoodTone(knock.woodHz, 0.1f), 0.6f);
        ClipSynth::MixInto(clatter, one, knock.gain, knock.at);
    }
    ClipSynth::ApplyFades(clatter, 0.0f, 0.01f);
    return Finished("WicketHit", std::move(clatter), EFFECT_PEAK);
}

// Band-passed noise that loops without a seam and swells a whole number of times per loop.
Signal CrowdLayer(uint64_t seed, float centreHz, float q, int swells, float phase) {
    Signal layer = ClipSynth::Noise(CROWD_LOOP_SECONDS + CROWD_SEAM_SECONDS, seed);
    ClipSynth::BandPass(layer, centreHz, q);
    // Filtering has to come before this step, since a filter run afterwards would treat the two
    // ends differently and bring the seam back. The swell can follow because a whole number of
    // cycles ends where it began.
    ClipSynth::MakeLoopable(layer, CROWD_SEAM_SECONDS);
    ClipSynth::ApplySwell(layer, swells, 0.45f, phase);
    return layer;
}

AudioClip CrowdLoop() {
    // The three layers differ in seed, pitch band, swell count and phase, so they do not rise and
    // fall together and the loop sounds less regular.
    Signal crowd = CrowdLayer(300, 550.0f, 0.6f, 2, 0.0f);
    ClipSynth::MixInto(crowd, CrowdLayer(301, 1400.0f, 0.9f, 3, 2.0f), 0.5f);
    ClipSynth::MixInto(crowd, CrowdLayer(302, 250.0f, 0.7f, 1, 4.0f), 0.6f);
    return Finished("CrowdLoop", std::move(crowd), BED_PEAK);
}

void AddClaps(Signal& cheer, uint64_t seed, int count) {
    NoiseSource timing(seed);
    for (int i = 0; i < count; ++i) {
        // The timing source uses the seed itself and the claps use the ones after it: for seed 410
        // and 40 claps, 411 to 450.
        Signal clap = ClipSynth::Noise(0.012f, seed + 1 + static_cast<uint64_t>(i));
        ClipSynth::HighPass(clap, 1500.0f);
        // The latest start is 2.4 s and a clap lasts 0.012 s, so claps stay inside the 3 s roar
        // and do not lengthen it.
        ClipSynth::MixInto(cheer, Decaying(std::move(clap), 0.003f), timing.Range(0.08f, 0.2f),
                           timing.Range(0.3f, 2.4f));
    }
}

void AddWhistles(Signal& cheer) {
    for (float at : {0.7f, 1.3f}) {
        Signal whistle = ClipSynth::Sweep(Waveform::Sine, 1800.0f, 2700.0f, 0.45f);
        ClipSynth::ApplyAdsr(whistle, {0.05f, 0.1f, 0.8f, 0.15f});
        ClipSynth::MixInto(cheer, whistle, 0.05f, at);
    }
}

AudioClip Cheer() {
    Signal roar = ClipSynth::Noise(3.0f, 400);
    ClipSynth::BandPass(roar, 1000.0f, 0.6f);
    // The cutoff moves from 900 Hz to 5000 Hz, so the roar brightens as the crowd gets going.
    ClipSynth::LowPass(roar, 900.0f, 5000.0f);
    Signal cheer = roar;
    // The roar is levelled before anything joins it, because filtering changes its level and the
    // small clap and whistle gains are chosen against a known peak.
    ClipSynth::Normalize(cheer, 0.6f);
    AddClaps(cheer, 410, 40);
    AddWhistles(cheer);
    // Shaping the whole mix makes claps and whistles swell and fade with the roar. Attack, decay
    // and release take 2.7 s of the 3 s.
    ClipSynth::ApplyAdsr(cheer, {0.7f, 0.8f, 0.6f, 1.2f});
    return Finished("Cheer", std::move(cheer), EFFECT_PEAK);
}

// Many voices sliding down, shaped by the formants of an open "aw".
AudioClip Disappointment() {
    constexpr float SECONDS = 1.8f;
    Signal voices;
    // Detuning is reversed at the end of the slide, so a voice that starts sharp ends flat: 0.019
    // runs from about 336 Hz to 196 Hz. Five voices at gain 0.2 add up to at most one.
    for (float detune : {-0.021f, -0.008f, 0.0f, 0.011f, 0.019f}) {
        ClipSynth::MixInto(voices,
                           ClipSynth::Sweep(Waveform::Saw, 330.0f * (1.0f + detune),
                                            200.0f * (1.0f - detune), SECONDS),
                           0.2f);
    }
    Signal aww = voices;
    ClipSynth::BandPass(aww, 700.0f, 3.0f);
    // The second formant is filtered from the untouched voices and added to the first. Filtering
    // one result through both bands would leave little of either.
    Signal second = voices;
    ClipSynth::BandPass(second, 1100.0f, 4.0f);
    ClipSynth::MixInto(aww, second, 0.6f);
    Signal murmur = ClipSynth::Noise(SECONDS, 500);
    ClipSynth::LowPass(murmur, 900.0f);
    ClipSynth::MixInto(aww, murmur, 0.15f);
    ClipSynth::LowPass(aww, 1800.0f, 600.0f);
    ClipSynth::ApplyAdsr(aww, {0.25f, 0.3f, 0.7f, 0.8f});
    return Finished("Disappointment", std::move(aww), EFFECT_PEAK);
}

// The sine an octave up adds sparkle to the softer triangle, and the decay follows the length, so
// a longer chime also rings longer.
Signal Chime(float hz, float seconds) {
    Signal chime = ClipSynth::Tone(Waveform::Triangle, hz, seconds, 0.7f);
    ClipSynth::MixInto(chime, ClipSynth::Tone(Waveform::Sine, hz * 2.0f, seconds), 0.25f);
    ClipSynth::ApplyDecay(chime, seconds * 0.35f);
    ClipSynth::ApplyFades(chime, 0.002f, 0.02f);
    return chime;
}

AudioClip MoneyEarned() {
    Signal coin = Chime(NoteSequencer::MidiToHz(88), 0.12f);
    // Note 95 is seven semitones, a fifth, above 88. It enters at 0.07 s while the first still
    // sounds and ends at 0.47 s, which makes 20727 frames.
    ClipSynth::MixInto(coin, Chime(NoteSequencer::MidiToHz(95), 0.4f), 1.0f, 0.07f);
    return Finished("MoneyEarned", std::move(coin), EFFECT_PEAK);
}

// A bell's partials are not harmonic; the upper ones die first.
Signal Bell(float hz, float seconds) {
    // For 0.7 s the three partials decay with about 0.245, 0.105 and 0.049 s, leaving the
    // fundamental alone in the tail.
    Signal bell = Decaying(ClipSynth::Tone(Waveform::Sine, hz, seconds), seconds * 0.35f);
    ClipSynth::MixInto(
        bell, Decaying(ClipSynth::Tone(Waveform::Sine, hz * 2.76f, seconds), seconds * 0.15f),
        0.35f);
    ClipSynth::MixInto(
        bell, Decaying(ClipSynth::Tone(Waveform::Sine, hz * 5.4f, seconds), seconds * 0.07f),
        0.15f);
    ClipSynth::ApplyFades(bell, 0.0f, 0.02f);
    return bell;
}

AudioClip MoneySpent() {
    Signal click = ClipSynth::Noise(0.012f, 600);
    ClipSynth::HighPass(click, 2000.0f);
    Signal till = Decaying(std::move(click), 0.003f);
    // The bell follows the click by 0.02 s so both are heard; 0.02 plus 0.7 s gives 31752 frames.
    ClipSynth::MixInto(till, Bell(660.0f, 0.7f), 0.8f, 0.02f);
    return Finished("MoneySpent", std::move(till), EFFECT_PEAK);
}

AudioClip ButtonClick() {
    Signal tick = ClipSynth::Noise(0.008f, 700);
    ClipSynth::HighPass(tick, 3000.0f);
    Signal click = Decaying(std::move(tick), 0.002f);
    ClipSynth::MixInto(click, Decaying(ClipSynth::Tone(Waveform::Sine, 2400.0f, 0.02f), 0.004f),
                       0.6f);
    // Levelled below the other effects, at 0.6.
    return Finished("ButtonClick", std::move(click), 0.6f);
}

// I - V - vi - IV in C major, one bar each.
constexpr std::array<std::array<int, 3>, 4> CHORDS = {
    {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}}};
// One bass note per bar, matched to CHORDS by position: C, G, A, F. Reordering one table means
// reordering the other.
constexpr std::array<int, 4> ROOTS = {48, 43, 45, 41};

// One track per chord voice, so three notes can sound together. Each holds four notes of four
// beats, 16 in all.
std::vector<Track> PadTracks() {
    std::vector<Track> pads(3, Track{Instrument::Pad, 0.5f, {}});
    for (const auto& chord : CHORDS) {
        for (size_t voice = 0; voice < chord.size(); ++voice) {
            pads[voice].notes.push_back({chord[voice], 4.0f, 1.0f});
        }
    }
    return pads;
}

Track BassTrack() {
    Track bass{Instrument::Pluck, 0.9f, {}};
    for (int root : ROOTS) {
        // The four lengths add up to one bar: 1.5 + 0.5 + 1 + 1 = 4 beats, on the root, its fifth
        // and its octave.
        bass.notes.insert(bass.notes.end(), {{root, 1.5f, 1.0f},
                                             {root, 0.5f, 0.7f},
                                             {root + 7, 1.0f, 0.8f},
                                             {root + 12, 1.0f, 0.7f}});
    }
    return bass;
}

Track ArpeggioTrack() {
    constexpr std::array<size_t, 8> PATTERN = {0, 1, 2, 1, 0, 2, 1, 2};
    Track arpeggio{Instrument::Pluck, 0.45f, {}};
    for (const auto& chord : CHORDS) {
        for (size_t step = 0; step < PATTERN.size(); ++step) {
            float velocity = step % 2 == 0 ? 1.0f : 0.7f;
            // Eight half-beat notes fill the bar an octave above the pads, louder on the beat. The
            // first chord gives 72, 76, 79, 76, 72, 79, 76, 79.
            arpeggio.notes.push_back({chord[PATTERN[step]] + 12, 0.5f, velocity});
        }
    }
    return arpeggio;
}

AudioClip MenuMusic() {
    std::vector<Track> song = PadTracks();
    song.push_back(BassTrack());
    song.push_back(ArpeggioTrack());
    return Finished("MenuMusic", NoteSequencer::RenderLoop(song, MUSIC_BPM, MUSIC_BEATS), 0.7f);
}

}  // namespace

// Names and lengths here must agree with Outlines(), and SoundLibrary finds the clips by these
// names, so a renamed recipe needs changes in both places.
std::vector<AudioClip> SoundBank::Build() {
    std::vector<AudioClip> clips;
    for (int i = 0; i < 3; ++i) {
        clips.push_back(BatHit(i));
    }
    clips.push_back(WicketHit());
    clips.push_back(CrowdLoop());
    clips.push_back(Cheer());
    clips.push_back(Disappointment());
    clips.push_back(MoneyEarned());
    clips.push_back(MoneySpent());
    clips.push_back(MenuMusic());
    clips.push_back(ButtonClick());
    return clips;
}

// Lets a silent device have the same names and lengths as a real one without any synthesis. A
// recipe whose longest layer changes needs its frame count worked out again.
std::vector<AudioClip> SoundBank::Outlines() {
    struct Outline {
        const char* name;
        size_t frames;
    };
    // The frame counts Build() comes to: each recipe's longest layer at 44.1 kHz, mono.
    constexpr std::array<Outline, 11> OUTLINES = {{{"BatHit1", 7938},
                                                   {"BatHit2", 7938},
                                                   {"BatHit3", 7938},
                                                   {"WicketHit", 15435},
                                                   {"CrowdLoop", 220500},
                                                   {"Cheer", 132300},
                                                   {"Disappointment", 79380},
                                                   {"MoneyEarned", 20727},
                                                   {"MoneySpent", 31752},
                                                   {"MenuMusic", 423360},
                                                   {"ButtonClick", 882}}};
    std::vector<AudioClip> clips;
    for (const Outline& o : OUTLINES)
        clips.push_back(AudioClip::Outline(o.name, 1, o.frames));
    return clips;
}
