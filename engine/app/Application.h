// The running game: a platform, a renderer and an audio device around the engine's frame loop.
// Windowed or headless, the same scenes run in the same frame order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Event.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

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

    Platform& platform() { return *platformBackend; }
    Renderer& renderer() { return *rendererBackend; }
    AudioDevice& audio() { return *audioBackend; }
    const LaunchOptions& options() const { return launchOptions; }
    bool IsHeadless() const { return platformBackend->IsHeadless(); }
    int64_t FramesRun() const { return framesRun; }

    // Pointer and wheel events for the UI, in logical coordinates.
    Event<const InputEvent&>& PointerEvents() { return pointerEvents; }
    // Draws the 2D layers on top of the 3D scene, once per frame.
    Event<Renderer&>& DrawLayers() { return drawLayers; }

    // The application of this run, for services that reach the device (orientation, URLs).
    static Application* Current() { return current; }

private:
    bool OpenPlatform();
    void HandleEvents();
    void Render();
    void TakeScreenshotIfDue();
    bool LimitReached() const;

    LaunchOptions launchOptions;
    std::unique_ptr<Platform> platformBackend;
    std::unique_ptr<Renderer> rendererBackend;
    std::unique_ptr<AudioDevice> audioBackend;
    Event<const InputEvent&> pointerEvents;
    Event<Renderer&> drawLayers;
    std::vector<InputEvent> events;
    double lastFrameSeconds = 0;
    int64_t framesRun = 0;
    bool quitting = false;
    bool screenshotTaken = false;
    int exitStatus = 0;
    static inline Application* current = nullptr;
};

}  // namespace engine
