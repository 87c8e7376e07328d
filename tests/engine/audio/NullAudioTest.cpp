// The silent device's bookkeeping: what plays, looped or not, at which volume, until when.
#include "tests/support/LogCapture.h"

#include "engine/audio/NullAudio.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AudioClip;
using engine::ClipId;
using engine::NullAudio;
using engine::VoiceId;

namespace {

using test_support::LogCapture;

// Plays silent clips of known length on a device without sound and reads back its record of
// voices. Time moves only when a test calls Advance, so the moment a one-shot ends can be checked
// exactly. Voice handles are kept past the end of their voice to show that stale ones find
// nothing.
AudioClip ClipOfSeconds(const char* name, float seconds) {
    return AudioClip(name, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 0));
}

class NullAudioTest : public testing::Test {
  protected:
    NullAudio audio;
    // Members are initialised in the order they are declared, so the device has to stay above the
    // clips loaded into it.
    ClipId hit = audio.LoadClip(ClipOfSeconds("Hit", 0.5f));
    ClipId crowd = audio.LoadClip(ClipOfSeconds("Crowd", 2.0f));
};

}  // namespace

TEST_F(NullAudioTest, TracksClipLoopAndVolumeOfEachVoice) {
    VoiceId shot = audio.Play(hit, 0.25f, false);
    VoiceId loop = audio.Play(crowd, 0.8f, true);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(loop);
    EXPECT_NE(shot, loop);

    std::vector<NullAudio::VoiceState> playing = audio.PlayingVoices();
    // Voices are listed in the order they were started, which the indices below rely on.
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clipName, "Hit");
    EXPECT_FALSE(playing[0].loop);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    EXPECT_EQ(playing[1].clipName, "Crowd");
    EXPECT_TRUE(playing[1].loop);
    EXPECT_TRUE(audio.IsClipPlaying("Crowd"));
}

TEST_F(NullAudioTest, StopEndsOnlyThatVoiceAndLeavesItStale) {
    VoiceId first = audio.Play(hit);
    VoiceId second = audio.Play(hit);
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    // Setting a volume through the stale handle must do nothing; the check on the second voice
    // shows it did not land there.
    audio.SetVoiceVolume(first, 0.1f);
    EXPECT_EQ(audio.Voice(first), nullptr);
    EXPECT_FLOAT_EQ(audio.Voice(second)->volume, 1.0f);

    // A new voice never takes over the old handle.
    VoiceId third = audio.Play(hit);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(third));
}

TEST_F(NullAudioTest, OneShotsEndAfterTheirLengthWhileLoopsGoOn) {
    VoiceId shot = audio.Play(hit);
    VoiceId loop = audio.Play(crowd, 1.0f, true);
    // The hit lasts 0.5 s: it still plays at 0.4 s and has ended at 0.6 s.
    audio.Advance(0.4f);
    EXPECT_TRUE(audio.IsPlaying(shot));
    audio.Advance(0.2f);
    EXPECT_FALSE(audio.IsPlaying(shot));
    audio.Advance(10.0f);
    EXPECT_TRUE(audio.IsPlaying(loop));
    // Elapsed time of a loop runs on and is not wrapped to the 2 s clip: 0.4 + 0.2 + 10 = 10.6.
    EXPECT_FLOAT_EQ(audio.Voice(loop)->elapsed, 10.6f);
}

TEST_F(NullAudioTest, StopAllSilencesEverythingButKeepsHistory) {
    audio.Play(hit);
    audio.Play(crowd, 1.0f, true);
    audio.StopAll();
    EXPECT_TRUE(audio.PlayingVoices().empty());
    EXPECT_FALSE(audio.IsClipPlaying("Crowd"));
    // History holds the names of the clips started, in order, and is emptied only by its own call,
    // not by stopping the voices.
    EXPECT_EQ(audio.PlayHistory(), (std::vector<std::string>{"Hit", "Crowd"}));
    audio.ClearHistory();
    EXPECT_TRUE(audio.PlayHistory().empty());
}

TEST_F(NullAudioTest, VolumesAreClampedToTheUnitRange) {
    // Pairs of volume given and volume kept. NaN counts as silence.
    const float cases[][2] = {{-1.0f, 0.0f}, {0.5f, 0.5f}, {4.0f, 1.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        VoiceId voice = audio.Play(hit, c[0]);
        EXPECT_FLOAT_EQ(audio.Voice(voice)->volume, c[1]) << "volume " << c[0];
        audio.SetVoiceVolume(voice, c[0]);
        EXPECT_FLOAT_EQ(audio.Voice(voice)->volume, c[1]) << "volume " << c[0];
        // The master volume stays separate from the voices: the first pass leaves it at 0, yet the
        // next voice still reports 0.5.
        audio.SetMasterVolume(c[0]);
        EXPECT_FLOAT_EQ(audio.MasterVolume(), c[1]) << "volume " << c[0];
    }
}

TEST_F(NullAudioTest, UnknownClipPlaysNothingAndSaysSo) {
    LogCapture log;
    EXPECT_FALSE(audio.Play(ClipId{}));
    // The fixture loads two clips, so 99 was never handed out.
    EXPECT_FALSE(audio.Play(ClipId{99}));
    EXPECT_TRUE(audio.PlayingVoices().empty());
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(audio.ClipName(ClipId{99}), "");
    EXPECT_EQ(audio.ClipName(crowd), "Crowd");
    // An empty handle must be accepted quietly by both calls.
    audio.Stop(VoiceId{});
    EXPECT_FALSE(audio.IsPlaying(VoiceId{}));
}
