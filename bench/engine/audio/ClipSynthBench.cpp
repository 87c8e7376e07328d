// How long making sounds in code takes: a music bed and a filtered noise loop.
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NoteSequencer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RenderMusicLoop(benchmark::State& state) {
    using engine::Instrument;
    // The tracks have equal length: four notes of 4 make 16 for each pad, and 32 plucks of 0.5
    // make 16 as well, the same 16 that RenderLoop gets as its last argument.
    std::vector<engine::Track> song = {
        {Instrument::Pad, 0.6f, {{60, 4}, {67, 4}, {69, 4}, {65, 4}}},
        {Instrument::Pad, 0.6f, {{64, 4}, {71, 4}, {72, 4}, {69, 4}}},
        {Instrument::Pluck, 1.0f, std::vector<engine::Note>(32, {72, 0.5f, 0.8f})},
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NoteSequencer::RenderLoop(song, 100.0f, 16.0f));
    }
}
BENCHMARK(BM_RenderMusicLoop)->Unit(benchmark::kMillisecond);

void BM_FilteredNoiseLoop(benchmark::State& state) {
    for (auto _ : state) {
        // The steps below change the signal in place, so each iteration makes new noise; reusing
        // it would filter an already filtered sound. The time therefore includes making the noise.
        engine::Signal s = engine::ClipSynth::Noise(5.2f, 7);
        engine::ClipSynth::BandPass(s, 700.0f, 0.7f);
        engine::ClipSynth::LowPass(s, 2500.0f);
        engine::ClipSynth::MakeLoopable(s, 0.2f);
        engine::ClipSynth::ApplySwell(s, 2, 0.4f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FilteredNoiseLoop)->Unit(benchmark::kMillisecond);

}  // namespace
