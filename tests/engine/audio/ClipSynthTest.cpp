// Synthesis building blocks: lengths, pitch, determinism, envelopes, filters and loop seams.
#include "SignalProbe.h"
#include "tests/support/LogCapture.h"

#include "engine/audio/ClipSynth.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using test_support::LogCapture;

using engine::Adsr;
using engine::ClipSynth;
using engine::Signal;
using engine::Waveform;

// Drives the synthesis functions on short signals and compares the result with values worked out
// by hand at 44100 samples a second. Sources return a new signal, while envelopes, filters, mixing
// and looping change the one they are given, so several tests feed in a constant 1.0 and read the
// envelope straight from the samples. Where exact samples cannot be foreseen, the probe helpers
// measure loudness, pitch or the largest step instead.
TEST(ClipSynth, SourcesLastAsLongAsAsked) {
    struct Case {
        Signal signal;
        size_t frames;
    };
    // Frames are seconds times 44100, so 0.25 s gives 11025. A negative or NaN length has to give
    // an empty signal, not a huge size from the conversion.
    const Case cases[] = {
        {ClipSynth::Silence(1.0f), 44100},
        {ClipSynth::Tone(Waveform::Square, 200.0f, 0.5f), 22050},
        {ClipSynth::Sweep(Waveform::Saw, 100.0f, 900.0f, 0.25f), 11025},
        {ClipSynth::Noise(0.01f, 3), 441},
        {ClipSynth::Tone(Waveform::Sine, 440.0f, -2.0f), 0},
        {ClipSynth::Noise(std::numeric_limits<float>::quiet_NaN(), 3), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].signal.size(), cases[i].frames) << "case " << i;
    }
    EXPECT_FLOAT_EQ(ClipSynth::Seconds(ClipSynth::Silence(0.75f)), 0.75f);
}

TEST(ClipSynth, AbsurdLengthIsCappedWithAWarning) {
    LogCapture log;
    // The cap lies in the seconds-to-frames conversion, so the sizes can be compared without
    // allocating a signal.
    EXPECT_EQ(ClipSynth::Frames(1e9f), ClipSynth::Frames(ClipSynth::MAX_SECONDS));
    EXPECT_FALSE(log.warnings.empty());
}

TEST(ClipSynth, EveryWaveformSoundsAtItsPitch) {
    const Waveform waves[] = {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle};
    for (Waveform wave : waves) {
        Signal s = ClipSynth::Tone(wave, 441.0f, 1.0f);
        // One cycle is 100 samples. The probe needs a negative sample before each crossing, so the
        // cycle that begins at sample 0 is not counted; the tolerance of 2 Hz covers that.
        EXPECT_NEAR(probe::PitchHz(s, 0, s.size()), 441.0, 2.0) << static_cast<int>(wave);
        EXPECT_LE(ClipSynth::Peak(s), 1.1f) << static_cast<int>(wave);
        EXPECT_NEAR(s[0], 0.0f, 0.05f) << "starts on zero, not an edge " << static_cast<int>(wave);
    }
}

TEST(ClipSynth, SineMatchesTheMathematicalSine) {
    Signal s = ClipSynth::Tone(Waveform::Sine, 1000.0f, 0.1f, 0.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        // The expected value is computed afresh from the index, so phase error building up over
        // the 4410 samples would show here.
        double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 44100.0);
        ASSERT_NEAR(s[i], expected, 1e-4) << "sample " << i;
    }
}

TEST(ClipSynth, SweepGlidesFromStartPitchToEndPitch) {
    Signal s = ClipSynth::Sweep(Waveform::Sine, 200.0f, 1600.0f, 2.0f);
    // The window is 0.1 s of 2 s. In a glide by equal ratios that is a rise of 8^(1/20), about
    // 1.11, so the mean pitch lies near 1.05 times the start. One crossing counts for 10 Hz in
    // such a window, hence the wide tolerances.
    EXPECT_NEAR(probe::PitchHz(s, 0, 4410), 200.0 * 1.05, 25.0);
    EXPECT_NEAR(probe::PitchHz(s, s.size() - 4410, s.size()), 1600.0 / 1.05, 120.0);
}

TEST(ClipSynth, NoiseIsTheSameForTheSameSeedOnly) {
    Signal a = ClipSynth::Noise(0.5f, 1234);
    Signal b = ClipSynth::Noise(0.5f, 1234);
    Signal c = ClipSynth::Noise(0.5f, 1235);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LE(ClipSynth::Peak(a), 1.0f);
    // Uniform values between -1 and 1 have a mean square of 1/3, so the RMS is about 0.577.
    EXPECT_NEAR(probe::Rms(a), 1.0 / std::sqrt(3.0), 0.01) << "uniform white noise";
}

TEST(ClipSynth, NoiseLeavesTheGameRandomSequenceAlone) {
    engine::Random::InitState(77);
    float expected = engine::Random::Value();
    // The same seed again puts the game's generator back at its first value. Had the noise drawn
    // from it, the next value would no longer match.
    engine::Random::InitState(77);
    ClipSynth::Noise(0.1f, 5);
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST(ClipSynth, AdsrRisesHoldsAndEndsInSilence) {
    Signal s(44100, 1.0f);
    // Attack ends at sample 4410 and decay at 8820; the release takes the last 8820 samples, from
    // 35280. Sample 39690 is therefore half way from 0.5 to 0.
    ClipSynth::ApplyAdsr(s, {0.1f, 0.1f, 0.5f, 0.2f});
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_NEAR(s[2205], 0.5f, 1e-3f) << "half way up the attack";
    EXPECT_NEAR(s[4410], 1.0f, 1e-3f) << "top of the attack";
    EXPECT_NEAR(s[6615], 0.75f, 1e-3f) << "half way down the decay";
    EXPECT_NEAR(s[20000], 0.5f, 1e-3f) << "sustain";
    EXPECT_NEAR(s[44100 - 4410], 0.25f, 2e-3f) << "half way through the release";
    EXPECT_EQ(s.back(), 0.0f);
}

TEST(ClipSynth, AdsrOnShortOrOddShapesStillEndsInSilence) {
    // The third shape has negative times and a sustain of 7, which must not lift the signal above
    // its original peak.
    const Adsr shapes[] = {
        {0.0f, 0.0f, 1.0f, 0.0f},
        {0.5f, 0.5f, 0.5f, 2.0f},  // release longer than the signal
        {-1.0f, -1.0f, 7.0f, 0.01f},
        {0.01f, 0.01f, std::numeric_limits<float>::quiet_NaN(), 0.05f},
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        Signal s(4410, 1.0f);
        ClipSynth::ApplyAdsr(s, shapes[i]);
        EXPECT_LE(ClipSynth::Peak(s), 1.0f) << "shape " << i;
        // With no release there is no ramp to bring the last sample to zero, so the first shape is
        // held only to the peak limit.
        if (shapes[i].release > 0.0f) {
            EXPECT_EQ(s.back(), 0.0f) << "shape " << i;
        }
    }
}

TEST(ClipSynth, DecayFallsByEAtEachTimeConstant) {
    Signal s(44100, 1.0f);
    // The time constant is 4410 samples, so sample 22050 is five of them in, at about 0.0067, and
    // the end is ten in, at about 0.000045.
    ClipSynth::ApplyDecay(s, 0.1f);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_NEAR(s[4410], std::exp(-1.0f), 1e-4f);
    EXPECT_NEAR(s[22050], std::exp(-5.0f), 1e-5f);
    EXPECT_LT(s.back(), 1e-4f);
}

TEST(ClipSynth, FadesStartAndEndOnSilence) {
    Signal s = ClipSynth::Tone(Waveform::Square, 300.0f, 0.2f);
    ClipSynth::ApplyFades(s, 0.01f, 0.02f);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    // The fade-in lasts 441 samples, so the first 100 are still quiet. Samples 4000 to 5000 lie
    // clear of both fades; the fade-out begins near 7938.
    EXPECT_LT(probe::Rms(s, 0, 100), probe::Rms(s, 4000, 5000));
}

TEST(ClipSynth, SwellsCycleWithinTheirDepthAndCloseTheLoop) {
    Signal s(44100, 1.0f);
    // Two swells make a period of 22050 samples. The trough comes half way through the first, at 1
    // - 0.6 = 0.4, and a whole number of swells ends where it began.
    ClipSynth::ApplySwell(s, 2, 0.6f);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_NEAR(s[11025], 0.4f, 1e-4f) << "first trough";
    EXPECT_NEAR(s[22050], 1.0f, 1e-4f);
    EXPECT_NEAR(s.back(), s[0], 1e-4f);
}

// One row of the filter table. The filter is a plain function pointer, so its lambda cannot
// capture, and each row writes its cutoff into the body.
struct FilterCase {
    const char* name;
    void (*filter)(Signal&);
    float passHz;
    float stopHz;
};

TEST(ClipSynth, FiltersPassTheirBandAndStopTheRest) {
    const FilterCase cases[] = {
        {"low-pass", [](Signal& s) { ClipSynth::LowPass(s, 300.0f); }, 50.0f, 8000.0f},
        {"high-pass", [](Signal& s) { ClipSynth::HighPass(s, 3000.0f); }, 15000.0f, 60.0f},
        {"band-pass", [](Signal& s) { ClipSynth::BandPass(s, 1000.0f, 4.0f); }, 1000.0f, 5000.0f},
        {"band-pass low side", [](Signal& s) { ClipSynth::BandPass(s, 1000.0f, 4.0f); }, 1000.0f,
         200.0f},
    };
    for (const FilterCase& c : cases) {
        Signal pass = ClipSynth::Tone(Waveform::Sine, c.passHz, 0.5f);
        Signal stop = ClipSynth::Tone(Waveform::Sine, c.stopHz, 0.5f);
        c.filter(pass);
        c.filter(stop);
        // Skip the filter's settling at the start.
        EXPECT_GT(probe::Rms(pass, 4410), 0.6) << c.name;
        // A full-scale sine has an RMS of about 0.707: the passed tone must keep roughly 85% of it
        // and the stopped one no more than about 21%.
        EXPECT_LT(probe::Rms(stop, 4410), 0.15) << c.name;
    }
}

TEST(ClipSynth, ClosingLowPassDarkensTheEndOfTheSignal) {
    Signal s = ClipSynth::Tone(Waveform::Sine, 2000.0f, 1.0f);
    // The second frequency is the cutoff at the end. The 2000 Hz tone starts far below the cutoff
    // and finishes far above it.
    ClipSynth::LowPass(s, 15000.0f, 100.0f);
    EXPECT_GT(probe::Rms(s, 0, 4410), 0.6);
    EXPECT_LT(probe::Rms(s, s.size() - 4410), 0.1);
}

TEST(ClipSynth, MixIntoAddsAtTheOffsetAndGrowsTheTarget) {
    Signal target(10, 1.0f);
    Signal source(441, 0.5f);
    // 0.0001 s is 4.41 frames, cut to 4, so the target grows to 4 + 441 = 445. Sample 4 is 1 + 2 *
    // 0.5 = 2, and sample 20, past the old end, holds the source alone.
    ClipSynth::MixInto(target, source, 2.0f, 0.0001f);  // four frames in
    ASSERT_EQ(target.size(), 445u);
    EXPECT_FLOAT_EQ(target[3], 1.0f);
    EXPECT_FLOAT_EQ(target[4], 2.0f);
    EXPECT_FLOAT_EQ(target[20], 1.0f);
}

TEST(ClipSynth, ConcatenateKeepsOrder) {
    // The empty signal in the middle must add nothing and not end the joining early.
    Signal joined = ClipSynth::Concatenate({Signal(2, 1.0f), Signal{}, Signal(3, -1.0f)});
    EXPECT_EQ(joined, (Signal{1, 1, -1, -1, -1}));
}

TEST(ClipSynth, NormalizeReachesThePeakAndLeavesSilenceAlone) {
    Signal s{0.1f, -0.4f, 0.2f};
    // The peak is 0.4, so the gain is 2 and 0.1 becomes 0.2. An all-zero signal has no peak to
    // divide by and must stay as it is.
    ClipSynth::Normalize(s, 0.8f);
    EXPECT_FLOAT_EQ(ClipSynth::Peak(s), 0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
    Signal quiet(5, 0.0f);
    ClipSynth::Normalize(quiet, 0.8f);
    EXPECT_EQ(quiet, Signal(5, 0.0f));
}

TEST(ClipSynth, LoopableSignalPlaysRoundWithoutAStep) {
    Signal s = ClipSynth::Noise(1.2f, 9);
    ClipSynth::LowPass(s, 800.0f);
    // Looping works in place, so the comparison needs a copy from before.
    Signal raw = s;
    ClipSynth::MakeLoopable(s, 0.2f);
    // The 0.2 s crossfade is taken off the length: 1.2 s becomes 1.0 s. The cut tail is blended
    // into the start, so the first sample continues from the last one kept, and the jump at the
    // seam must be no larger than a step the noise already had.
    ASSERT_EQ(s.size(), ClipSynth::Frames(1.0f));
    EXPECT_LE(std::abs(s.front() - s.back()), probe::LargestStep(raw));
    EXPECT_NEAR(s.front(), raw[s.size()], 1e-4f) << "the loop starts where the cut tail went on";
    EXPECT_EQ(s[s.size() / 2], raw[s.size() / 2]) << "past the fade nothing changes";
}

TEST(ClipSynth, TooShortForTheCrossfadeIsLeftAsItIs) {
    LogCapture log;
    Signal s(100, 0.3f);
    // A crossfade of 44100 samples cannot be taken from 100.
    ClipSynth::MakeLoopable(s, 1.0f);
    EXPECT_EQ(s, Signal(100, 0.3f));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(ClipSynth, ToClipNeverWrapsRound) {
    // A gain of 3 drives the square wave far past full scale, where a bare cast to 16 bits could
    // flip the sign.
    Signal loud = ClipSynth::Tone(Waveform::Square, 100.0f, 0.1f, 3.0f);
    engine::AudioClip clip = ClipSynth::ToClip("loud", loud);
    EXPECT_EQ(clip.Name(), "loud");
    EXPECT_EQ(clip.FrameCount(), loud.size());
    for (size_t i = 0; i < loud.size(); ++i) {
        // Samples below full scale, such as the zero at the start, are not clamped and so are
        // passed over.
        if (std::abs(loud[i]) >= 1.0f) {
            ASSERT_EQ(clip.Samples()[i], loud[i] > 0.0f ? 32767 : -32767) << "sample " << i;
        }
    }
}
