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
    constexpr double C3 = -1.0 / 6, C5 = 1.0 / 120, C7 = -1.0 / 5040, C9 = 1.0 / 362880;
    double y2 = y * y;
    double s = y * (1 + y2 * (C3 + y2 * (C5 + y2 * (C7 + y2 * C9))));
    return static_cast<float>(-std::clamp(s, -1.0, 1.0));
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

// Phases stay in [0, 1) and steps are below half a cycle, so one subtraction wraps them.
double StepPhase(double phase, double step) {
    phase += step;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

template <Waveform WAVE>
float WaveAt(double phase, double dt) {
    if constexpr (WAVE == Waveform::Sine) {
        return SineOfPhase(phase);
    } else if constexpr (WAVE == Waveform::Square) {
        double naive = phase < 0.5 ? 1.0 : -1.0;
        return static_cast<float>(naive + PolyBlep(phase, dt) -
                                  PolyBlep(StepPhase(phase, 0.5), dt));
    } else if constexpr (WAVE == Waveform::Saw) {
        return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, dt));
    } else {
        return static_cast<float>(1.0 - 4.0 * std::abs(StepPhase(phase, 0.25) - 0.5));
    }
}

double SafeHz(float hz) {
    if (!(hz > 0.0f)) {
        return 0.0;
    }
    return std::min(static_cast<double>(hz), NYQUIST_LIMIT);
}

// One loop per waveform keeps the per-sample work free of branches on the wave.
template <Waveform WAVE>
void Oscillate(Signal& out, double startHz, double ratio, float amplitude) {
    // Saws start half a cycle in so every waveform begins at zero rather than on an edge.
    double phase = WAVE == Waveform::Saw ? 0.5 : 0.0;
    double dt = startHz / RATE;
    for (float& sample : out) {
        sample = amplitude * WaveAt<WAVE>(phase, dt);
        phase = StepPhase(phase, dt);
        dt *= ratio;
    }
}

Signal Oscillate(Waveform wave, double startHz, double endHz, size_t frames, float amplitude) {
    Signal out(frames);
    double ratio = 1.0;
    if (frames > 1 && startHz > 0.0 && endHz > 0.0) {
        ratio = std::pow(endHz / startHz, 1.0 / static_cast<double>(frames - 1));
    }
    switch (wave) {
        case Waveform::Sine:
            Oscillate<Waveform::Sine>(out, startHz, ratio, amplitude);
            break;
        case Waveform::Square:
            Oscillate<Waveform::Square>(out, startHz, ratio, amplitude);
            break;
        case Waveform::Saw:
            Oscillate<Waveform::Saw>(out, startHz, ratio, amplitude);
            break;
        case Waveform::Triangle:
            Oscillate<Waveform::Triangle>(out, startHz, ratio, amplitude);
            break;
    }
    return out;
}

// A one-pole filter by the bilinear transform: exactly -3 dB at the cutoff, and the low-pass
// shuts fully at the top of the band, which the simpler exponential form does not.
class OnePole {
  public:
    explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(double cutoffHz) {
        double g = std::tan(std::numbers::pi * std::clamp(cutoffHz, 1.0, NYQUIST_LIMIT) / RATE);
        gain = g / (1.0 + g);
    }
    // The usual form, v = g (x - s), low = v + s, s' = low + v, rearranged so that the state
    // update is one multiply-add: the chain from one sample to the next is what limits speed.
    double LowPass(double x) {
        double low = state + gain * (x - state);
        state = state * (1.0 - 2.0 * gain) + 2.0 * gain * x;
        return low;
    }

  private:
    double gain = 0.0;
    double state = 0.0;
};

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

float ClipSynth::Seconds(const Signal& signal) {
    return static_cast<float>(signal.size() / RATE);
}

Signal ClipSynth::Silence(float seconds) {
    return Signal(Frames(seconds), 0.0f);
}

Signal ClipSynth::Tone(Waveform wave, float hz, float seconds, float amplitude) {
    return Oscillate(wave, SafeHz(hz), SafeHz(hz), Frames(seconds), amplitude);
}

Signal ClipSynth::Sweep(Waveform wave, float startHz, float endHz, float seconds, float amplitude) {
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
    // Below this the tail is inaudible; cutting it to zero also keeps denormal floats, which
    // are very slow to compute with, out of every later step.
    constexpr double SILENT = 1e-7;
    double step = std::exp(-1.0 / (timeConstant * RATE));
    double gain = 1.0;
    for (float& sample : signal) {
        sample = gain > SILENT ? static_cast<float>(sample * gain) : 0.0f;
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
    if (signal.empty()) {
        return;
    }
    double amount = std::clamp(std::isnan(depth) ? 0.0f : depth, 0.0f, 1.0f);
    // A rotating unit vector gives the cosine without a sine call per sample; in double it
    // drifts far less than one part in a million over a clip.
    double step = TWO_PI * cycles / static_cast<double>(signal.size());
    double stepCos = std::cos(step);
    double stepSin = std::sin(step);
    double c = std::cos(static_cast<double>(phase));
    double s = std::sin(static_cast<double>(phase));
    for (float& sample : signal) {
        sample *= static_cast<float>(1.0 - amount * (0.5 - 0.5 * c));
        double next = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = next;
    }
}

void ClipSynth::LowPass(Signal& signal, float cutoffHz) {
    OnePole filter(cutoffHz);
    for (float& sample : signal) {
        sample = static_cast<float>(filter.LowPass(sample));
    }
}

void ClipSynth::LowPass(Signal& signal, float startHz, float endHz) {
    double hz = std::clamp(static_cast<double>(startHz), 1.0, NYQUIST_LIMIT);
    double end = std::clamp(static_cast<double>(endHz), 1.0, NYQUIST_LIMIT);
    double ratio = signal.size() > 1 ? std::pow(end / hz, 1.0 / (signal.size() - 1.0)) : 1.0;
    // The cutoff moves in small steps: per sample would cost a tangent each, for no audible gain.
    constexpr size_t STEP = 32;
    double stepRatio = std::pow(ratio, static_cast<double>(STEP));
    OnePole filter(hz);
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % STEP == 0) {
            filter.SetCutoff(hz);
            hz *= stepRatio;
        }
        signal[i] = static_cast<float>(filter.LowPass(signal[i]));
    }
}

void ClipSynth::HighPass(Signal& signal, float cutoffHz) {
    OnePole filter(cutoffHz);
    for (float& sample : signal) {
        sample = static_cast<float>(sample - filter.LowPass(sample));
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
