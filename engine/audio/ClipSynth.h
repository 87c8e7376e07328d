// Building blocks for making clips in code: oscillators, seeded noise, envelopes, filters,
// mixing and loop seams. Everything is deterministic: the same calls give the same samples.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Mono float samples at AudioClip::SAMPLE_RATE, nominally in [-1, 1].
using Signal = std::vector<float>;

enum class Waveform { Sine, Square, Saw, Triangle };

// Times in seconds; sustain is a level in [0, 1].
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

class ClipSynth {
  public:
    // A guard against absurd lengths: ten minutes of mono float is already 100 MB.
    static constexpr float MAX_SECONDS = 600.0f;

    // Negative or NaN durations count as zero, longer than MAX_SECONDS as MAX_SECONDS.
    static size_t Frames(float seconds);
    static float Seconds(const Signal& signal);

    static Signal Silence(float seconds);
    static Signal Tone(Waveform wave, float hz, float seconds, float amplitude = 1.0f);
    // The pitch glides exponentially from startHz to endHz over the signal.
    static Signal Sweep(Waveform wave, float startHz, float endHz, float seconds,
                        float amplitude = 1.0f);
    static Signal Noise(float seconds, uint64_t seed, float amplitude = 1.0f);

    // The envelope spans the whole signal; the release takes its last seconds and ends at 0.
    static void ApplyAdsr(Signal& signal, const Adsr& adsr);
    // Multiplies by e^(-t / timeConstant).
    static void ApplyDecay(Signal& signal, float timeConstant);
    // Linear ramps from silence at the start and to silence at the end.
    static void ApplyFades(Signal& signal, float fadeIn, float fadeOut);
    // Slow gain swells between 1 and 1 - depth, starting at 1; phase (radians) shifts them.
    // Whole cycles over the signal's length keep a loop seamless.
    static void ApplySwell(Signal& signal, int cycles, float depth, float phase = 0.0f);

    static void LowPass(Signal& signal, float cutoffHz);
    // The cutoff glides exponentially from startHz to endHz over the signal.
    static void LowPass(Signal& signal, float startHz, float endHz);
    static void HighPass(Signal& signal, float cutoffHz);
    // A resonant two-pole band-pass with unity gain at the centre.
    static void BandPass(Signal& signal, float centreHz, float q);

    // Adds source into target from atSeconds on, growing target as needed.
    static void MixInto(Signal& target, const Signal& source, float gain = 1.0f,
                        float atSeconds = 0.0f);
    static Signal Concatenate(const std::vector<Signal>& parts);
    static void Scale(Signal& signal, float gain);
    // Scales so the loudest sample reaches peak; a silent signal is left alone.
    static void Normalize(Signal& signal, float peak);
    static float Peak(const Signal& signal);
    // Cross-fades the last crossfadeSeconds into the start and drops them, so the signal
    // plays round without a click. A signal too short for the fade is left as it is.
    static void MakeLoopable(Signal& signal, float crossfadeSeconds);

    static AudioClip ToClip(std::string name, const Signal& signal);
};

}  // namespace engine
