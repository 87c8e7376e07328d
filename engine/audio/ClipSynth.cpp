// Oscillators with band-limited edges, one-pole and biquad filters, envelopes and mixing.
#include "ClipSynth.h"

#include "engine/audio/NoiseSource.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double RATE = AudioClip::SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double NYQUIST_LIMIT = RATE * 0.49;

// An odd polynomial after folding to [-pi/2, pi/2]: accurate to a few parts per million,
// and much cheaper than std::sin for whole clips of samples.
float SineOfPhase(double phase) {
    double y = TWO_PI * (phase - 0.5);
    if (y > std::numbers::pi / 2) {
        y = std::numbers::pi - y;
    } else if (y < -std::numbers::pi / 2) {
        y = -std::numbers::pi - y;
    }
    double y2 = y * y;
    double s = y * (1 - y2 / 6 * (1 - y2 / 20 * (1 - y2 / 42 * (1 - y2 / 72))));
    return static_cast<float>(-s);
}

// Smooths the jump of a saw or square edge over one sample each side, which keeps the
// aliasing of high notes quiet.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

float WaveAt(Waveform wave, double phase, double dt) {
    switch (wave) {
        case Waveform::Sine:
            return SineOfPhase(phase);
        case Waveform::Square: {
            double naive = phase < 0.5 ? 1.0 : -1.0;
            return static_cast<float>(naive + PolyBlep(phase, dt) -
                                      PolyBlep(Wrap(phase + 0.5), dt));
        }
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, dt));
        case Waveform::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5));
    }
    return 0.0f;
}

// Saws start half a cycle in so every waveform begins at zero rather than on an edge.
double StartPhase(Waveform wave) { return wave == Waveform::Saw ? 0.5 : 0.0; }

double SafeHz(float hz) {
    if (!(hz > 0.0f)) {
        return 0.0;
    }
    return std::min(static_cast<double>(hz), NYQUIST_LIMIT);
}

Signal Oscillate(Waveform wave, double startHz, double endHz, size_t frames, float amplitude) {
    Signal out(frames);
    double hz = startHz;
    double ratio = 1.0;
    if (frames > 1 && startHz > 0.0 && endHz > 0.0) {
        ratio = std::pow(endHz / startHz, 1.0 / static_cast<double>(frames - 1));
    }
    double phase = StartPhase(wave);
    for (float& sample : out) {
        double dt = hz / RATE;
        sample = amplitude * WaveAt(wave, phase, dt);
        phase = Wrap(phase + dt);
        hz *= ratio;
    }
    return out;
}

double OnePoleCoefficient(double cutoffHz) {
    double hz = std::clamp(cutoffHz, 1.0, NYQUIST_LIMIT);
    return 1.0 - std::exp(-TWO_PI * hz / RATE);
}

float AdsrLevel(const Adsr& adsr, double t) {
    if (t < adsr.attack) {
        return static_cast<float>(t / adsr.attack);
    }
    t -= adsr.attack;
    if (t < adsr.decay) {
        return static_cast<float>(1.0 - (1.0 - adsr.sustain) * t / adsr.decay);
    }
    return adsr.sustain;
}

Adsr Sanitised(const Adsr& adsr) {
    auto nonNegative = [](float value) { return value > 0.0f ? value : 0.0f; };
    return {nonNegative(adsr.attack), nonNegative(adsr.decay),
            std::clamp(std::isnan(adsr.sustain) ? 0.0f : adsr.sustain, 0.0f, 1.0f),
            nonNegative(adsr.release)};
}

}  // namespace

size_t ClipSynth::Frames(float seconds) {
    if (!(seconds > 0.0f)) {
        return 0;
    }
    if (seconds > MAX_SECONDS) {
        Log::Warning("ClipSynth: " + std::to_string(seconds) + " s is longer than a clip may be");
        seconds = MAX_SECONDS;
    }
    return static_cast<size_t>(std::lround(seconds * RATE));
}

float ClipSynth::Seconds(const Signal& signal) { return static_cast<float>(signal.size() / RATE); }

Signal ClipSynth::Silence(float seconds) { return Signal(Frames(seconds), 0.0f); }

Signal ClipSynth::Tone(Waveform wave, float hz, float seconds, float amplitude) {
    return Oscillate(wave, SafeHz(hz), SafeHz(hz), Frames(seconds), amplitude);
}

Signal ClipSynth::Sweep(Waveform wave, float startHz, float endHz, float seconds,
                        float amplitude) {
    return Oscillate(wave, SafeHz(startHz), SafeHz(endHz), Frames(seconds), amplitude);
}

Signal ClipSynth::Noise(float seconds, uint64_t seed, float amplitude) {
    Signal out(Frames(seconds));
    NoiseSource source(seed);
    for (float& sample : out) {
        sample = amplitude * source.Next();
    }
    return out;
}

void ClipSynth::ApplyAdsr(Signal& signal, const Adsr& shape) {
    Adsr adsr = Sanitised(shape);
    size_t frames = signal.size();
    size_t releaseStart = frames - std::min(frames, Frames(adsr.release));
    for (size_t i = 0; i < releaseStart; ++i) {
        signal[i] *= AdsrLevel(adsr, static_cast<double>(i) / RATE);
    }
    if (releaseStart == frames) {
        return;
    }
    float from = AdsrLevel(adsr, static_cast<double>(releaseStart) / RATE);
    double span = static_cast<double>(frames - 1 - releaseStart);
    for (size_t i = releaseStart; i < frames; ++i) {
        double remaining = span > 0.0 ? static_cast<double>(frames - 1 - i) / span : 0.0;
        signal[i] *= static_cast<float>(from * remaining);
    }
}

void ClipSynth::ApplyDecay(Signal& signal, float timeConstant) {
    if (!(timeConstant > 0.0f)) {
        Log::Warning("ClipSynth::ApplyDecay: the time constant must be positive");
        return;
    }
    double step = std::exp(-1.0 / (timeConstant * RATE));
    double gain = 1.0;
    for (float& sample : signal) {
        sample *= static_cast<float>(gain);
        gain *= step;
    }
}

void ClipSynth::ApplyFades(Signal& signal, float fadeIn, float fadeOut) {
    size_t frames = signal.size();
    size_t in = std::min(frames, Frames(fadeIn));
    for (size_t i = 0; i < in; ++i) {
        signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    size_t out = std::min(frames, Frames(fadeOut));
    for (size_t i = 0; i < out; ++i) {
        signal[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void ClipSynth::ApplySwell(Signal& signal, int cycles, float depth, float phase) {
    double frames = static_cast<double>(signal.size());
    double amount = std::clamp(std::isnan(depth) ? 0.0f : depth, 0.0f, 1.0f);
    for (size_t i = 0; i < signal.size(); ++i) {
        double cycle = cycles * static_cast<double>(i) / frames + phase / TWO_PI;
        double dip = 0.5 + 0.5 * SineOfPhase(Wrap(cycle - 0.25));
        signal[i] *= static_cast<float>(1.0 - amount * dip);
    }
}

void ClipSynth::LowPass(Signal& signal, float cutoffHz) {
    double a = OnePoleCoefficient(cutoffHz);
    double state = 0.0;
    for (float& sample : signal) {
        state += a * (sample - state);
        sample = static_cast<float>(state);
    }
}

void ClipSynth::LowPass(Signal& signal, float startHz, float endHz) {
    double hz = std::clamp(static_cast<double>(startHz), 1.0, NYQUIST_LIMIT);
    double end = std::clamp(static_cast<double>(endHz), 1.0, NYQUIST_LIMIT);
    double ratio = signal.size() > 1 ? std::pow(end / hz, 1.0 / (signal.size() - 1.0)) : 1.0;
    double state = 0.0;
    for (float& sample : signal) {
        state += OnePoleCoefficient(hz) * (sample - state);
        sample = static_cast<float>(state);
        hz *= ratio;
    }
}

void ClipSynth::HighPass(Signal& signal, float cutoffHz) {
    double a = OnePoleCoefficient(cutoffHz);
    double state = 0.0;
    for (float& sample : signal) {
        state += a * (sample - state);
        sample = static_cast<float>(sample - state);
    }
}

void ClipSynth::BandPass(Signal& signal, float centreHz, float q) {
    double w0 = TWO_PI * std::clamp(static_cast<double>(centreHz), 1.0, NYQUIST_LIMIT) / RATE;
    double alpha = std::sin(w0) / (2.0 * std::max(static_cast<double>(q), 0.1));
    double a0 = 1.0 + alpha;
    double b0 = alpha / a0;
    double a1 = -2.0 * std::cos(w0) / a0;
    double a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : signal) {
        double y = b0 * (sample - x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = static_cast<float>(y);
    }
}

void ClipSynth::MixInto(Signal& target, const Signal& source, float gain, float atSeconds) {
    size_t offset = Frames(atSeconds);
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += gain * source[i];
    }
}

Signal ClipSynth::Concatenate(const std::vector<Signal>& parts) {
    Signal out;
    for (const Signal& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void ClipSynth::Scale(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

void ClipSynth::Normalize(Signal& signal, float peak) {
    float loudest = Peak(signal);
    if (loudest > 0.0f) {
        Scale(signal, peak / loudest);
    }
}

float ClipSynth::Peak(const Signal& signal) {
    float loudest = 0.0f;
    for (float sample : signal) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

void ClipSynth::MakeLoopable(Signal& signal, float crossfadeSeconds) {
    size_t fade = Frames(crossfadeSeconds);
    if (fade == 0 || signal.size() < 2 * fade) {
        Log::Warning("ClipSynth::MakeLoopable: the signal is too short for the cross-fade");
        return;
    }
    size_t length = signal.size() - fade;
    // Equal-power weights, since the head and the tail are usually unrelated sound.
    for (size_t i = 0; i < fade; ++i) {
        double w = 0.25 * static_cast<double>(i) / static_cast<double>(fade);
        signal[i] = signal[i] * SineOfPhase(w) + signal[length + i] * SineOfPhase(w + 0.25);
    }
    signal.resize(length);
}

AudioClip ClipSynth::ToClip(std::string name, const Signal& signal) {
    return AudioClip::FromFloat(std::move(name), signal, 1);
}

}  // namespace engine
