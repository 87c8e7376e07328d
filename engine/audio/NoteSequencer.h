// Renders short looping music beds from note lists played on two soft instruments.
#pragma once

#include "engine/audio/ClipSynth.h"

#include <map>
#include <tuple>
#include <vector>

namespace engine {

enum class Instrument {
    Pad,    // slow attack, detuned saws under a low-pass: chords and held notes
    Pluck,  // quick attack, decaying triangle: melodies, arpeggios and bass
};

struct Note {
    static constexpr int REST = -1;
    int midi = REST;  // 69 is A4 at 440 Hz; REST is a silent step
    float beats = 1.0f;
    float velocity = 1.0f;
};

// The notes of a track follow one another; chords are several tracks.
struct Track {
    Instrument instrument = Instrument::Pluck;
    float gain = 1.0f;
    std::vector<Note> notes;
};

class NoteSequencer {
  public:
    static float MidiToHz(int midi);
    static float BeatSeconds(float bpm);

    // Exactly loopBeats long. Ringing tails and notes past the end wrap round to the start,
    // so the loop repeats without a seam.
    static Signal RenderLoop(const std::vector<Track>& tracks, float bpm, float loopBeats);
    // One note: held for gateSeconds, then its release.
    static Signal RenderNote(Instrument instrument, float hz, float gateSeconds, float velocity);

  private:
    // Notes of the same instrument, pitch and length sound the same up to their level, so
    // each is rendered once per loop: music beds repeat a lot.
    using NoteKey = std::tuple<Instrument, int, size_t>;
    using NoteCache = std::map<NoteKey, Signal>;

    static void RenderTrack(const Track& track, float beatSeconds, NoteCache& cache, Signal& loop);
    static void MixWrapped(Signal& loop, const Signal& voice, float gain, size_t offset);
};

}  // namespace engine
