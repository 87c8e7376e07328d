// The figures --stats prints at exit: how many frames ran and were drawn, what they cost, for
// the whole run and for each scene, how long each scene took to start, and the most memory the
// process held.
#pragma once

#include "engine/app/FrameTimeHistogram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
  public:
    // What a run of frames cost: the whole run, or the frames of one scene.
    class Figures {
      public:
        int64_t Frames() const { return frames; }
        int64_t FramesDrawn() const { return drawn.Count(); }
        // Over the drawn frames; zero when there are none.
        double MeanDrawnMs() const { return drawn.MeanMs(); }
        double P99DrawnMs() const { return drawn.PercentileMs(0.99); }
        double MeanUndrawnMs() const { return undrawn.MeanMs(); }
        double P99UndrawnMs() const { return undrawn.PercentileMs(0.99); }
        // The longest frame of all (a scene load, as a rule).
        double SlowestMs() const { return slowestMs; }
        int64_t Starts() const { return static_cast<int64_t>(startMs.size()); }
        double MeanStartMs() const { return Mean(startMs); }
        double SlowestStartMs() const;

      private:
        friend class FrameStats;
        void AddFrame(double ms, bool isDrawn);
        std::string TimeLines(const std::string& prefix) const;

        int64_t frames = 0;
        double slowestMs = 0;
        FrameTimeHistogram drawn;
        FrameTimeHistogram undrawn;
        FrameTimeHistogram gpu;
        std::vector<double> startMs;
    };

    // The frames that follow belong to the scene of this name; a scene met again (the menu after
    // each match) adds to the figures it already has.
    void EnterScene(const std::string& name);
    // `seconds` is the frame's work, without the sleep that holds the frame rate.
    void AddFrame(double seconds, bool drawn);
    // The GPU's time for a drawn frame, where the driver reports it.
    void AddGpuTime(double seconds);
    // How long the current scene took to start: from the request to load it (the curtain has
    // closed) to the end of its first frame on screen.
    void AddStart(double seconds);

    const Figures& Whole() const { return whole; }
    // The figures of a scene; null for one that ran no frame.
    const Figures* Scene(const std::string& name) const;

    // The whole run's figures, kept short for callers that want only those.
    int64_t Frames() const { return whole.Frames(); }
    int64_t FramesDrawn() const { return whole.FramesDrawn(); }
    double MeanDrawnMs() const { return whole.MeanDrawnMs(); }
    double P99DrawnMs() const { return whole.P99DrawnMs(); }
    double MeanUndrawnMs() const { return whole.MeanUndrawnMs(); }
    double SlowestMs() const { return whole.SlowestMs(); }

    // Peak resident memory of the process, in kilobytes; 0 where it cannot be read.
    static long PeakMemoryKilobytes();
    // The lines printed at exit: the whole run, then each scene in the order first met.
    std::string Report(long peakKilobytes) const;

    static double Mean(const std::vector<double>& values);

  private:
    struct SceneFigures {
        std::string name;
        Figures figures;
    };
    Figures* Current();

    Figures whole;
    std::vector<SceneFigures> scenes;
    size_t current = 0;
};

}  // namespace engine
