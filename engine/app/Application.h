// The running game: a platform, a renderer and an audio device around the engine's frame loop.
// Windowed or headless, the same scenes run in the same frame order.
#pragma once

#include "engine/app/AppIdentity.h"
#include "engine/app/FrameStats.h"
#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/camera/SceneRenderer.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextRenderer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application {
  public:
    // Why Initialise refused to go on.
    enum class StartFailure { None, DataFolder, DataFolderInUse, Screenshot, NoWindow };

    explicit Application(const LaunchOptions& options, AppIdentity identity = {});
    ~Application();
    Application(const Application&) = delete;

    // Takes the app data folder (locked for this run, cleared of stale temporary files, with the
    // program's log in it when the program is named), then
    // opens the window (or the headless platform when asked, or when no window can be opened);
    // false, with the reason logged and kept in failure(), when the run cannot go on.
    bool Initialise();
    StartFailure failure() const { return startFailure; }
    // What Initialise logged as the reason it stopped; empty while it has not.
    const std::string& failureMessage() const { return startMessage; }
    // Shows an error that stops a windowed start in a box as well, for a player who started the
    // game from the desktop and never sees standard error. A headless run is scripted: no box.
    void ShowStartError(const std::string& sentence) const;
    // Runs frames until a quit; returns the process exit status.
    int Run();
    // One frame: events, the engine's frame, drawing, presenting.
    void Step();
    // Ends the run as a quit does: every component hears of it, then the preferences are written.
    void Quit();
    // The window was closed, the screenshot taken, or the run has lasted the --frames or
    // --seconds asked for: Run stops there, and a caller that steps frames itself should too.
    bool RunEnded() const { return quitting || LimitReached(); }
    // Takes the asked-for screenshot at the next drawn frame instead of at its time, for a run
    // that first plays to the moment it wants to show.
    void ScreenshotNow() { launchOptions.screenshotAt = 0; }
    // A screenshot was asked for and the run ended before it was taken.
    bool ScreenshotMissed() const {
        return !launchOptions.screenshotFile.empty() && !screenshotTaken;
    }

    // For a run the program plays itself (the autoplay demo): its presses come as no input
    // event, so a screen must not be taken for idle and slowed.
    void KeepFullRate() { fullRate = true; }

    Platform& platform() { return *platformBackend; }
    Renderer& renderer() { return *rendererBackend; }
    AudioDevice& audio() { return *audioBackend; }
    // Textures of the renderer kept for the whole run.
    TextureCache& textureCache() { return runTextures; }
    const LaunchOptions& options() const { return launchOptions; }
    const AppIdentity& identity() const { return appIdentity; }
    bool IsHeadless() const { return platformBackend->IsHeadless(); }
    int64_t FramesRun() const { return framesRun; }
    // What the frames cost so far (kept when --stats is given).
    const FrameStats& Stats() const { return frameStats; }

    // The application of this run, for services that reach the device (orientation, URLs).
    static Application* Current() { return current; }

  private:
    static constexpr double WINDOW_FRAME_STEP = 1.0 / 60;

    int FramesDue(double delta);
    void RunFrames(int frames, double step);
    bool OpenDataFolder();
    bool Refuse(StartFailure failure, const std::string& message);
    void OpenLogFile();
    bool CheckScreenshotTarget();
    bool OpenPlatform();
    bool EndsByItself() const;
    void OpenUi();
    void HandleEvents();
    void HandleKey(const InputEvent& event);
    void RestorePlacement();
    void StorePlacement();
    void Render();
    void Present();
    bool IsCalm(double now);
    bool ScreenshotDue() const;
    void TakeScreenshotIfDue();
    void RecordFrame(std::chrono::steady_clock::time_point started);
    void FollowScene();
    void PrintStats();
    bool LimitReached() const;

    LaunchOptions launchOptions;
    AppIdentity appIdentity;
    DataFolderLock dataFolderLock;
    LogFile logFile;
    StartFailure startFailure = StartFailure::None;
    std::string startMessage;
    std::unique_ptr<Platform> platformBackend;
    std::unique_ptr<Renderer> rendererBackend;
    std::unique_ptr<AudioDevice> audioBackend;
    std::unique_ptr<TextRenderer> textRenderer;
    SceneRenderer sceneRenderer;
    std::vector<InputEvent> events;
    double lastFrameSeconds = 0;
    // Real time not yet played in whole steps.
    double stepAccumulator = 0;
    bool inputSeen = true;
    double lastInputSeconds = 0;
    bool fullRate = false;
    int64_t framesRun = 0;
    bool quitting = false;
    bool screenshotTaken = false;
    // Whether this frame put a new picture on screen; an unchanged one is not presented.
    bool frameShown = true;
    bool statsPrinted = false;
    FrameStats frameStats;
    // The scene whose frames are being counted, by its load number, and when the load of the
    // next one was asked for (until that one is on screen).
    int64_t statsSceneLoad = -1;
    std::optional<std::chrono::steady_clock::time_point> loadAskedAt;
    bool startPending = false;
    TextureCache runTextures;
    int exitStatus = 0;
    static inline Application* current = nullptr;
};

}  // namespace engine
