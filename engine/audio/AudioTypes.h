// Handles and the volume rule shared by every audio backend.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Ids start at one so that a default-constructed handle means none.
struct ClipId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ClipId&) const = default;
};

// A voice id is never reused, so a handle to a voice that has ended stays stale for good.
struct VoiceId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

// Volumes are in [0, 1] on every backend; NaN reads as silence.
inline float ClampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
