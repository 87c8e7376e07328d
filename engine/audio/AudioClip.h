// A named block of 16-bit PCM at the engine's one sample rate, mono or stereo interleaved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioClip() = default;
    // Channels other than 1 or 2 are refused (the clip comes out empty); a trailing partial
    // frame is dropped. Both are logged.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    // Floats in [-1, 1], interleaved; values outside are clamped and NaN reads as silence.
    static AudioClip FromFloat(std::string name, const std::vector<float>& samples,
                               int channels = 1);
    // A name and a length without samples: all that a device which plays nothing needs, at
    // none of the cost of making the sound. It is empty to a device that plays.
    static AudioClip Outline(std::string name, int channels, size_t frames);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return SAMPLE_RATE; }
    size_t FrameCount() const {
        return samples.empty() ? outlineFrames : samples.size() / static_cast<size_t>(channels);
    }
    float Length() const { return static_cast<float>(FrameCount()) / SAMPLE_RATE; }
    bool IsEmpty() const { return samples.empty(); }
    const std::vector<int16_t>& Samples() const { return samples; }

  private:
    std::string name;
    int channels = 1;
    std::vector<int16_t> samples;
    size_t outlineFrames = 0;
};

}  // namespace engine
