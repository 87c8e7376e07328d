// The game's made sounds: every name is there, lengths fit their use, levels never clip, one-shots
// end in silence and loops close without a click.
#include "game/ui/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using engine::AudioClip;

namespace {

// What a clip must satisfy: its exact name, the range its length in seconds must lie in (both ends
// allowed), and whether it repeats. `loop` decides which test judges its ends: silence for
// one-shots, the seam for loops.
struct Expected {
    const char* name;
    float minSeconds;
    float maxSeconds;
    bool loop;
};

// The number of rows is also the expected number of clips, so a sound added to the bank needs a
// row here.
constexpr Expected EXPECTED[] = {
    {"BatHit1", 0.1f, 0.4f, false},        {"BatHit2", 0.1f, 0.4f, false},
    {"BatHit3", 0.1f, 0.4f, false},        {"WicketHit", 0.2f, 0.8f, false},
    {"CrowdLoop", 4.0f, 6.0f, true},       {"Cheer", 1.5f, 4.0f, false},
    {"Disappointment", 1.0f, 3.0f, false}, {"MoneyEarned", 0.2f, 1.0f, false},
    {"MoneySpent", 0.3f, 1.2f, false},     {"MenuMusic", 8.0f, 16.0f, true},
    {"ButtonClick", 0.005f, 0.1f, false},
};

class SoundBankTest : public testing::Test {
  protected:
    // The clips are built once and shared by the whole suite. The tests only read them, so their
    // order does not matter.
    static void SetUpTestSuite() { clips = new std::vector<AudioClip>(SoundBank::Build()); }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
    }

    // Returns a pointer into the shared vector, or null if the name is missing. It stops at the
    // first match, so a duplicate name has to be looked for separately.
    static const AudioClip* Find(const std::string& name) {
        auto found = std::find_if(clips->begin(), clips->end(),
                                  [&](const AudioClip& clip) { return clip.Name() == name; });
        return found == clips->end() ? nullptr : &*found;
    }

    static std::vector<AudioClip>* clips;
};

std::vector<AudioClip>* SoundBankTest::clips = nullptr;

// The largest jump between neighbouring samples: 0, 100, -50 gives 150. The subtraction is done in
// int, so even a jump from one extreme to the other does not overflow. Fewer than two samples give
// 0.
int LargestStep(const std::vector<int16_t>& samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// The longest row of samples at full scale, either sign: 32767, -32768, 0, 32767 gives 2. A run of
// such samples is the flat top that clipping leaves.
int LongestFullScaleRun(const std::vector<int16_t>& samples) {
    int longest = 0;
    int run = 0;
    for (int16_t sample : samples) {
        run = std::abs(sample) >= 32767 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Root mean square, a measure of loudness, over samples `from` up to but not including `to`. `to`
// must be greater than `from`, or the division is by zero.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

}  // namespace

TEST_F(SoundBankTest, EveryNamedSoundIsThereOnceWithAFittingLength) {
    // Together with the count of exactly one per name below, the equal size rules out clips that
    // are not in the table.
    EXPECT_EQ(clips->size(), std::size(EXPECTED));
    for (const Expected& expected : EXPECTED) {
        const AudioClip* clip = Find(expected.name);
        ASSERT_NE(clip, nullptr) << expected.name;
        EXPECT_EQ(std::count_if(clips->begin(), clips->end(),
                                [&](const AudioClip& c) { return c.Name() == expected.name; }),
                  1)
            << expected.name;
        EXPECT_GE(clip->Length(), expected.minSeconds) << expected.name;
        EXPECT_LE(clip->Length(), expected.maxSeconds) << expected.name;
    }
}

TEST_F(SoundBankTest, LevelsAreAudibleAndNeverClip) {
    for (const AudioClip& clip : *clips) {
        const std::vector<int16_t>& samples = clip.Samples();
        int16_t peak = 0;
        for (int16_t sample : samples) {
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
        }
        // About a quarter of full scale, so a clip that is nearly silent fails.
        EXPECT_GT(peak, 8000) << clip.Name();
        EXPECT_LE(peak, 32767) << clip.Name();
        // One sample may touch full scale as a peak; two in a row count as clipping.
        EXPECT_LT(LongestFullScaleRun(samples), 2) << clip.Name();
    }
}

TEST_F(SoundBankTest, OneShotsStartAndEndInSilence) {
    for (const Expected& expected : EXPECTED) {
        const AudioClip* clip = Find(expected.name);
        ASSERT_NE(clip, nullptr) << expected.name;
        if (!expected.loop) {
            // The start may be slightly off zero, but the end is held ten times closer to it,
            // since a one-shot cut off at a higher level would click.
            EXPECT_LE(std::abs(clip->Samples().front()), 300) << expected.name;
            EXPECT_LE(std::abs(clip->Samples().back()), 30) << expected.name;
        }
    }
}

TEST_F(SoundBankTest, LoopsCloseWithoutAStep) {
    for (const Expected& expected : EXPECTED) {
        const AudioClip* clip = Find(expected.name);
        ASSERT_NE(clip, nullptr) << expected.name;
        if (expected.loop) {
            const std::vector<int16_t>& s = clip->Samples();
            // When a loop repeats, its first sample follows its last, so this difference is the
            // step heard at the join. It may not exceed the largest step inside the clip, and the
            // fixed limit catches a clip whose own steps are large.
            int seam = std::abs(s.front() - s.back());
            EXPECT_LE(seam, LargestStep(s)) << expected.name;
            EXPECT_LE(seam, 2000) << expected.name;
        }
    }
}

TEST_F(SoundBankTest, CheerRisesBeforeItFades) {
    const std::vector<int16_t>& s = Find("Cheer")->Samples();
    size_t tenth = s.size() / 10;
    double start = Rms(s, 0, tenth);
    // The fourth tenth of the clip, compared with the first and the last. The last window runs to
    // the end and takes in the remainder of the division: with 105 samples it covers 90 to 104.
    double middle = Rms(s, 3 * tenth, 4 * tenth);
    double end = Rms(s, 9 * tenth, s.size());
    EXPECT_LT(start, middle);
    EXPECT_LT(end, middle);
}

TEST_F(SoundBankTest, BatHitsAreDistinctSounds) {
    EXPECT_NE(Find("BatHit1")->Samples(), Find("BatHit2")->Samples());
    EXPECT_NE(Find("BatHit2")->Samples(), Find("BatHit3")->Samples());
}

TEST_F(SoundBankTest, EveryRunMakesTheSameSamples) {
    // A second build within the same run must match the shared one in order, names and each
    // sample, so nothing random may differ between builds.
    std::vector<AudioClip> again = SoundBank::Build();
    ASSERT_EQ(again.size(), clips->size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].Name(), (*clips)[i].Name());
        EXPECT_EQ(again[i].Samples(), (*clips)[i].Samples()) << again[i].Name();
    }
}
TEST_F(SoundBankTest, TheOutlinesHaveEveryClipsNameAndLengthButNoSamples) {
    // Outlines are matched to the clips by position, so both lists must keep the same order. The
    // frame count has to be right even though there are no samples to count it from.
    std::vector<AudioClip> outlines = SoundBank::Outlines();
    ASSERT_EQ(outlines.size(), clips->size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        const AudioClip& made = (*clips)[i];
        EXPECT_EQ(outlines[i].Name(), made.Name());
        EXPECT_EQ(outlines[i].Channels(), made.Channels()) << made.Name();
        EXPECT_EQ(outlines[i].FrameCount(), made.FrameCount()) << made.Name();
        EXPECT_TRUE(outlines[i].Samples().empty()) << made.Name();
    }
}
