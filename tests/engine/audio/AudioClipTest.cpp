// Clip construction: float conversion, lengths and refusal of malformed sample data.
#include "tests/support/LogCapture.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <limits>

using test_support::LogCapture;

using engine::AudioClip;

// Checks how raw samples become 16-bit PCM in a clip, and how a clip derives its length or repairs
// bad input. Refused data is judged by the clip left behind and by the warnings caught in a log
// capture.
struct FloatCase {
    float in;
    int16_t out;
};

TEST(AudioClip, FloatSamplesBecomeClampedPcm) {
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Halves round away from
    // zero: 0.5 * 32767 = 16383.5 becomes 16384. NaN has no order to clamp by and must come out as
    // 0.
    const FloatCase cases[] = {{0.0f, 0},
                               {1.0f, 32767},
                               {-1.0f, -32767},
                               {0.5f, 16384},
                               {3.0f, 32767},
                               {-3.0f, -32767},
                               {std::numeric_limits<float>::quiet_NaN(), 0},
                               {std::numeric_limits<float>::infinity(), 32767}};
    for (const FloatCase& c : cases) {
        AudioClip clip = AudioClip::FromFloat("c", {c.in});
        ASSERT_EQ(clip.Samples().size(), 1u);
        EXPECT_EQ(clip.Samples()[0], c.out) << "input " << c.in;
    }
}

TEST(AudioClip, LengthCountsFramesNotSamples) {
    // Both clips hold 44100 samples; two channels share them as 22050 frames, hence half a second.
    AudioClip mono("mono", 1, std::vector<int16_t>(44100, 0));
    AudioClip stereo("stereo", 2, std::vector<int16_t>(44100, 0));
    EXPECT_FLOAT_EQ(mono.Length(), 1.0f);
    EXPECT_FLOAT_EQ(stereo.Length(), 0.5f);
    EXPECT_EQ(stereo.FrameCount(), 22050u);
    EXPECT_EQ(stereo.Name(), "stereo");
}

TEST(AudioClip, UnsupportedChannelCountLeavesAnEmptyClip) {
    LogCapture log;
    // Sixty samples divide evenly by six, so only the channel count can cause the refusal.
    AudioClip clip("six", 6, std::vector<int16_t>(60, 1));
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("six"), std::string::npos);
}

TEST(AudioClip, PartialStereoFrameIsDropped) {
    LogCapture log;
    // One whole frame and half of another: the lone 3 goes.
    AudioClip clip("odd", 2, {1, 2, 3});
    EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(log.warnings.size(), 1u);
}
