// Frame time as the game sees it. Written only by the engine's frame loop.
#pragma once

#include <cstdint>

namespace engine {

// Static getters over one State, which Engine writes as a friend. Running totals are kept as
// doubles and narrowed to float only when read, so rounding does not build up in them.
class Time {
  public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // A frame longer than this (a stall, a debugger) counts as this long.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    static float time() { return static_cast<float>(state.time); }
    // For long runs: near 100000 seconds neighbouring floats lie about 0.008 seconds apart, too
    // coarse for fine timing.
    static double timeAsDouble() { return state.time; }
    static float unscaledTime() { return static_cast<float>(state.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state.realtime); }
    static double realtimeSinceStartupAsDouble() { return state.realtime; }
    // During a fixed step this gives 0.02 however long the frame took, so code using deltaTime
    // works in both places. unscaledDeltaTime does not switch this way.
    static float deltaTime() { return state.inFixedStep ? FIXED_DELTA_TIME : state.deltaTime; }
    static float unscaledDeltaTime() { return state.unscaledDeltaTime; }
    static float smoothDeltaTime() { return state.smoothDeltaTime; }
    static float fixedDeltaTime() { return FIXED_DELTA_TIME; }
    static float fixedTime() { return static_cast<float>(state.fixedTime); }
    static float timeScale() { return state.timeScale; }
    // Negative scales are stored as 0, so -0.5 becomes 0, while 2 is kept as it is.
    static void SetTimeScale(float scale) { state.timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return state.frameCount; }

    static void Reset();

  private:
    friend class Engine;
    struct State {
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float smoothDeltaTime = 0;
        float timeScale = 1;
        int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State state;
};

}  // namespace engine
