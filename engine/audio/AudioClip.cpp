// Validation and float conversion for clips.
#include "AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int16_t ToPcm(float value) {
    // clamp lets NaN through, and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Full scale is symmetric: 1 gives 32767 and -1 gives -32767, so -32768 is never produced.
    float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    // Rounds half away from zero, as lround does, without its library call per sample.
    return static_cast<int16_t>(scaled >= 0.0f ? scaled + 0.5f : scaled - 0.5f);
}

}  // namespace

AudioClip::AudioClip(std::string name_, int channels_, std::vector<int16_t> samples_)
    : name(std::move(name_)), channels(channels_), samples(std::move(samples_)) {
    if (channels != 1 && channels != 2) {
        Log::Warning("AudioClip '" + name + "': " + std::to_string(channels) +
                     " channels is not mono or stereo; the clip is left empty");
        // A valid count keeps later divisions by channels away from zero.
        channels = 1;
        samples.clear();
        return;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Warning("AudioClip '" + name + "': dropping a partial frame at the end");
        // With at most two channels, the excess is a single sample: 5 stereo samples become 4, or
        // two frames.
        samples.pop_back();
    }
}

AudioClip AudioClip::FromFloat(std::string name, const std::vector<float>& samples, int channels) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    return AudioClip(std::move(name), channels, std::move(pcm));
}

AudioClip AudioClip::Outline(std::string name, int channels, size_t frames) {
    AudioClip clip(std::move(name), channels, {});
    // The constructor resets a refused channel count to 1, so a mismatch reveals the refusal:
    // asking for 6 channels gives an outline of 0 frames.
    clip.outlineFrames = clip.IsEmpty() && channels == clip.channels ? frames : 0;
    return clip;
}

}  // namespace engine
