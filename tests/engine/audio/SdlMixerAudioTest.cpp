// The SDL_mixer device on SDL's "dummy" driver, which mixes in real time without hardware, and
// its silent fallback when no driver can be had.
#include "tests/support/LogCapture.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlMixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using engine::AudioClip;
using engine::ClipId;
using engine::ClipSynth;
using engine::SdlMixerAudio;
using engine::VoiceId;
using engine::Waveform;

namespace {

using test_support::LogCapture;

// A 440 Hz sine of the given length in seconds, at half amplitude.
AudioClip Beep(float seconds) {
    return ClipSynth::ToClip("Beep", ClipSynth::Tone(Waveform::Sine, 440.0f, seconds, 0.5f));
}

// The dummy driver consumes sound at the real rate, so a one-shot needs real time to end.
bool EndsWithin(const SdlMixerAudio& audio, VoiceId voice, std::chrono::seconds limit) {
    // The steady clock is used because a change to the system time cannot move the deadline.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (audio.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more after the loop, so a voice that ended just as the time ran out still counts
    // as ended.
    return !audio.IsPlaying(voice);
}

}  // namespace

TEST(SdlMixerAudio, HoldsEachClipInTheMixsChannels) {
    struct Case {
        int mixChannels;
        int clipChannels;
        size_t bytes;
    };
    constexpr size_t FRAMES = 1000;
    // The size follows the mix and not the clip: 1000 frames of two-byte samples make 2000 bytes
    // for a mono mix and 4000 for a stereo one. A stereo clip in a mono mix therefore shrinks to
    // half, and a mono clip in a stereo mix doubles.
    const Case cases[] = {
        {1, 1, FRAMES * 2}, {1, 2, FRAMES * 2}, {2, 1, FRAMES * 4}, {2, 2, FRAMES * 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mixChannels) + " for " + std::to_string(c.clipChannels));
        SdlMixerAudio audio({.channels = c.mixChannels, .driver = "dummy"});
        ASSERT_TRUE(audio.IsOpen());
        // Samples of all channels share one vector, so its length is the frames times the clip's
        // channels.
        std::vector<int16_t> samples(FRAMES * static_cast<size_t>(c.clipChannels), 100);
        ASSERT_TRUE(audio.LoadClip(AudioClip("Clip", c.clipChannels, samples)));
        EXPECT_EQ(audio.ClipBytes(), c.bytes);
        // ClipId{1} is the id that a new device gives the first clip it loads.
        EXPECT_TRUE(audio.IsPlaying(audio.Play(ClipId{1})));
    }
}

TEST(SdlMixerAudio, PlaysLoopsAndStopsOnTheDummyDriver) {
    SdlMixerAudio audio({.voices = 4, .bufferFrames = 512, .driver = "dummy"});
    ASSERT_TRUE(audio.IsOpen());
    ClipId clip = audio.LoadClip(Beep(0.05f));
    // 882 samples over two channels are 441 frames.
    ClipId stereo = audio.LoadClip(AudioClip("Stereo", 2, std::vector<int16_t>(882, 100)));

    // Both voices loop because the clips are very short: a one-shot could end by itself before the
    // checks and be mistaken for a stopped voice.
    VoiceId loop = audio.Play(clip, 0.5f, true);
    VoiceId other = audio.Play(stereo, 1.0f, true);
    ASSERT_TRUE(loop);
    ASSERT_TRUE(other);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.SetVoiceVolume(loop, 0.2f);
    audio.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.5f);

    // Stop takes effect at once, with no waiting, and reaches only the voice it is given.
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(other));
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(other));
}

TEST(SdlMixerAudio, OneShotEndsByItself) {
    SdlMixerAudio audio({.driver = "dummy"});
    ASSERT_TRUE(audio.IsOpen());
    VoiceId voice = audio.Play(audio.LoadClip(Beep(0.05f)));
    ASSERT_TRUE(voice);
    // The sound lasts 0.05 seconds; five seconds leave room for a slow machine, and the wait
    // returns as soon as the voice ends.
    EXPECT_TRUE(EndsWithin(audio, voice, std::chrono::seconds(5)));
}

TEST(SdlMixerAudio, BusyVoicesDropTheSoundAndKeepTheOthers) {
    // The capture is made before the device and so outlives it, since locals are destroyed in
    // reverse order.
    LogCapture log;
    SdlMixerAudio audio({.voices = 2, .driver = "dummy"});
    ASSERT_TRUE(audio.IsOpen());
    ClipId clip = audio.LoadClip(Beep(0.05f));
    VoiceId first = audio.Play(clip, 1.0f, true);
    VoiceId second = audio.Play(clip, 1.0f, true);
    // Both voices loop and never free their channel, so a third sound finds none. It gets an empty
    // handle and a warning, and neither running voice is cut off to make room.
    EXPECT_FALSE(audio.Play(clip, 1.0f, true));
    EXPECT_FALSE(log.warnings.empty());
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
}

TEST(SdlMixerAudio, ReusedChannelDoesNotReviveAnOldVoice) {
    // With a single voice the second Play has to reuse the channel of the first. A handle must
    // therefore carry more than the channel, or the old one would seem to play again.
    SdlMixerAudio audio({.voices = 1, .driver = "dummy"});
    ASSERT_TRUE(audio.IsOpen());
    ClipId clip = audio.LoadClip(Beep(0.05f));
    VoiceId old = audio.Play(clip, 1.0f, true);
    audio.Stop(old);
    VoiceId fresh = audio.Play(clip, 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(fresh));
    EXPECT_FALSE(audio.IsPlaying(old));
    audio.Stop(old);
    EXPECT_TRUE(audio.IsPlaying(fresh)) << "a stale handle must not stop the new voice";
}

TEST(SdlMixerAudio, WithoutADriverEveryCallIsHarmless) {
    // The warning comes from the device's constructor, so the capture has to be in place before
    // it.
    LogCapture log;
    SdlMixerAudio audio({.driver = "no-such-driver"});
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_FALSE(log.warnings.empty());
    ClipId clip = audio.LoadClip(Beep(0.1f));
    EXPECT_TRUE(clip) << "ids are still handed out so callers need no special case";
    // Play returns an empty voice, and the calls below are made with it to show that they accept
    // it and do nothing.
    VoiceId voice = audio.Play(clip, 1.0f, true);
    EXPECT_FALSE(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.SetVoiceVolume(voice, 0.5f);
    audio.Stop(voice);
    audio.StopAll();
    audio.SetMasterVolume(0.3f);
    // The master volume is remembered even though no device is there to apply it.
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.3f);
}

TEST(SdlMixerAudio, SecondDeviceWhileOneIsOpenStaysSilent) {
    SdlMixerAudio first({.driver = "dummy"});
    ASSERT_TRUE(first.IsOpen());
    // The capture starts only after the first device is open, so the one warning counted below
    // belongs to the second.
    LogCapture log;
    SdlMixerAudio second({.driver = "dummy"});
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(log.warnings.size(), 1u);
    VoiceId voice = first.Play(first.LoadClip(Beep(0.05f)), 1.0f, true);
    EXPECT_TRUE(first.IsPlaying(voice)) << "the silent second device leaves the first alone";
}

TEST(SdlMixerAudio, UnknownClipIsRefused) {
    LogCapture log;
    SdlMixerAudio audio({.driver = "dummy"});
    // No clip has been loaded, so 42 is an id this device never gave out.
    EXPECT_FALSE(audio.Play(ClipId{42}));
    EXPECT_FALSE(log.warnings.empty());
}

TEST(SdlMixerAudio, NewDeviceStartsAtFullMasterVolume) {
    {
        // The inner scope closes this device before the next one opens, which is needed because a
        // second device stays silent while one is open.
        SdlMixerAudio quiet({.driver = "dummy"});
        ASSERT_TRUE(quiet.IsOpen());
        quiet.SetMasterVolume(0.25f);
        // Passing -1 asks SDL_mixer for its master volume without changing it. MIX_MAX_VOLUME is
        // 128, so 0.25 becomes 32.
        EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    }
    SdlMixerAudio fresh({.driver = "dummy"});
    ASSERT_TRUE(fresh.IsOpen());
    EXPECT_FLOAT_EQ(fresh.MasterVolume(), 1.0f);
    // The library's volume is global and would otherwise carry over from the closed device, so it
    // is checked as well as the new device's own figure.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}
