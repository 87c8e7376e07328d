// Measurements on synthesised signals shared by the audio tests.
#pragma once

#include "engine/audio/ClipSynth.h"

#include <cmath>
#include <cstddef>

namespace probe {

inline double Rms(const engine::Signal& s, size_t from = 0, size_t to = 0) {
    if (to == 0 || to > s.size()) {
        to = s.size();
    }
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Upward zero crossings per second over [from, to): the pitch of a plain periodic wave.
inline double PitchHz(const engine::Signal& s, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            ++crossings;
        }
    }
    return crossings * 44100.0 / static_cast<double>(to - from);
}

// Largest step between neighbouring samples: how rough the signal is anywhere.
inline float LargestStep(const engine::Signal& s) {
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) {
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    }
    return largest;
}

}  // namespace probe
