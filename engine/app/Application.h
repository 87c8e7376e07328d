// The running game: a platform, a renderer and an audio device around the engine's frame loop.
// Windowed or headless, the same scenes run in the same frame order.
#pragma once

#include "engine/app/FrameStats.h"
#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application {
  public:
    explicit Application(const LaunchOptions& options);
    ~Application();
    Application(const Application&) = delete;

    // Opens the window (or the headless platform when asked, or when no window can be opened)
    // and the app data folder; false, with the reason logged, when the run cannot go on.
    bool Initialise();
    // Runs frames until a quit; returns the process exit status.
    int Run();
    // One frame: events, the engine's frame, drawing, presenting.
    void Step();
    // Ends the run as a quit does: every component hears of it, then the preferences are written.
    void Quit();

    Platform& platform() { return *platformBackend; }
    Renderer& renderer() { return *rendererBackend; }
    AudioDevice& audio() { return *audioBackend; }
    const LaunchOptions& options() const { return launchOptions; }
    bool IsHeadless() const { return platformBackend->IsHeadless(); }
    int64_t FramesRun() const { return framesRun; }
    // What the frames cost so far (kept when --stats is given).
    const FrameStats& Stats() const { return frameStats; }

    // The application of this run, for services that reach the device (orientation, URLs).
    static Application* Current() { return current; }

  private:
    bool OpenPlatform();
    void OpenUi();
    void HandleEvents();
    void Render();
    bool ScreenshotDue() const;
    void TakeScreenshotIfDue();
    void RecordFrame(std::chrono::steady_clock::time_point started);
    void PrintStats();
    bool LimitReached() const;

    LaunchOptions launchOptions;
    std::unique_ptr<Platform> platformBackend;
    std::unique_ptr<Renderer> rendererBackend;
    std::unique_ptr<AudioDevice> audioBackend;
    std::unique_ptr<TextRenderer> textRenderer;
    std::vector<InputEvent> events;
    double lastFrameSeconds = 0;
    int64_t framesRun = 0;
    bool quitting = false;
    bool screenshotTaken = false;
    // Whether this frame put a new picture on screen; an unchanged one is not presented.
    bool frameShown = true;
    bool statsPrinted = false;
    FrameStats frameStats;
    int exitStatus = 0;
    static inline Application* current = nullptr;
};

}  // namespace engine
