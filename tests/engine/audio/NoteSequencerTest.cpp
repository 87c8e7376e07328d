// Music beds: note pitches, loop lengths, rests, wrap-round tails and refusal of bad tempos.
#include "SignalProbe.h"
#include "tests/support/LogCapture.h"

#include "engine/audio/NoteSequencer.h"

#include <gtest/gtest.h>

using test_support::LogCapture;

using engine::ClipSynth;
using engine::Instrument;
using engine::Note;
using engine::NoteSequencer;
using engine::Signal;
using engine::Track;

// Renders small tracks to a loop and checks it by size, loudness and pitch in windows cut at the
// beats. A track is an instrument, a gain and a list of pitch and beat-count pairs; tempo and loop
// length in beats are passed to the render call. Bad arguments are seen as an empty signal and a
// warning.
TEST(NoteSequencer, MidiNumbersMapToEqualTemperament) {
    const std::pair<int, float> cases[] = {
        {69, 440.0f}, {81, 880.0f}, {57, 220.0f}, {60, 261.6256f}, {64, 329.6276f}};
    for (auto [midi, hz] : cases) {
        EXPECT_NEAR(NoteSequencer::MidiToHz(midi), hz, 0.01f) << "midi " << midi;
    }
}

TEST(NoteSequencer, LoopIsExactlyItsBeats) {
    Track melody{Instrument::Pluck, 1.0f, {{60, 1}, {64, 1}, {67, 2}}};
    // At 100 beats a minute a beat lasts 0.6 s, so the loop is 4.8 s. The notes fill only four
    // beats; the length comes from the argument.
    Signal loop = NoteSequencer::RenderLoop({melody}, 100.0f, 8.0f);
    EXPECT_EQ(loop.size(), ClipSynth::Frames(8 * 0.6f));
}

TEST(NoteSequencer, RestsAreSilentAndNotesSoundOnTheirBeat) {
    Track melody{Instrument::Pluck, 1.0f, {{Note::REST, 2}, {69, 1}, {Note::REST, 1}}};
    Signal loop = NoteSequencer::RenderLoop({melody}, 120.0f, 4.0f);
    // At 120 beats a minute a beat is 22050 samples, so the note at beat 2 starts at sample 44100.
    size_t beat = ClipSynth::Frames(0.5f);
    EXPECT_EQ(probe::Rms(loop, 0, 2 * beat), 0.0);
    EXPECT_GT(probe::Rms(loop, 2 * beat, 3 * beat), 0.05);
    EXPECT_NEAR(probe::PitchHz(loop, 2 * beat, 2 * beat + 4410), 440.0, 15.0);
}

TEST(NoteSequencer, TailOfTheLastNoteWrapsToTheStart) {
    Track pad{Instrument::Pad, 1.0f, {{Note::REST, 3}, {57, 1}}};
    // The rest and the note fill all four beats, so the release has no room after the note. Any
    // sound in the first 2205 samples, where the track rests, must have wrapped round.
    Signal loop = NoteSequencer::RenderLoop({pad}, 100.0f, 4.0f);
    EXPECT_GT(probe::Rms(loop, 0, 2205), 0.005) << "the release rings over the loop point";
    EXPECT_LT(probe::LargestStep(loop), 0.1f);
}

TEST(NoteSequencer, RenderingIsDeterministic) {
    std::vector<Track> song = {{Instrument::Pad, 0.7f, {{60, 4}, {65, 4}}},
                               {Instrument::Pluck, 1.0f, {{72, 0.5f}, {76, 0.5f}, {79, 7}}}};
    EXPECT_EQ(NoteSequencer::RenderLoop(song, 96.0f, 8.0f),
              NoteSequencer::RenderLoop(song, 96.0f, 8.0f));
}

TEST(NoteSequencer, EveryInstrumentEndsItsNoteInSilence) {
    for (Instrument instrument : {Instrument::Pad, Instrument::Pluck}) {
        Signal note = NoteSequencer::RenderNote(instrument, 330.0f, 0.5f, 1.0f);
        // The release comes after the held 0.5 s, so the note is longer than asked.
        EXPECT_GT(note.size(), ClipSynth::Frames(0.5f));
        EXPECT_EQ(note.back(), 0.0f);
        EXPECT_LE(ClipSynth::Peak(note), 1.0f);
    }
}

TEST(NoteSequencer, BadTempoOrLengthGivesNothing) {
    LogCapture log;
    Track melody{Instrument::Pluck, 1.0f, {{60, 1}}};
    EXPECT_TRUE(NoteSequencer::RenderLoop({melody}, 0.0f, 4.0f).empty());
    EXPECT_TRUE(NoteSequencer::RenderLoop({melody}, 100.0f, -1.0f).empty());
    // Each refused call warns once.
    EXPECT_EQ(log.warnings.size(), 2u);
}
