#include "engine/app/Application.h"

#include "engine/app/Input.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/FileTransaction.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlMessageBox.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The clear colour behind everything, a deep night-blue.
constexpr Color CLEAR_COLOR = Color::Hex(0x0b1a2e);

// The fonts installed with the program (<prefix>/share/<application>/fonts), those the build
// copied beside it, or those of the build tree.
std::string FontFolder(const std::string& application) {
    std::vector<std::filesystem::path> candidates;
    std::string program = ProgramFolder::Path();
    if (!program.empty()) {
        if (!application.empty())
            candidates.push_back(std::filesystem::path(ProgramFolder::SharedFolder(application)) /
                                 "fonts");
        candidates.push_back(std::filesystem::path(program) / "assets" / "fonts");
    }
    // The first folder holding the regular face wins; the bold one is left to FontsReadable.
    // Passing an error code makes a missing folder a plain "no" instead of an exception.
    for (const std::filesystem::path& folder : candidates) {
        std::error_code code;
        if (std::filesystem::is_regular_file(folder / "DejaVuSans.ttf", code))
            return folder.string();
    }
    return CREASE_FONT_DIR;
}

// A font that is not a regular file (a named pipe would block the font loader for ever).
bool FontsReadable(const std::string& folder, std::string& error) {
    for (const char* name : {"/DejaVuSans.ttf", "/DejaVuSans-Bold.ttf"}) {
        if (!RegularFile::Check(folder + name, error))
            return false;
    }
    return true;
}

PointerEvent ToPointerEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
            return PointerEvent::Down(event.position);
        case InputEventType::PointerUp:
            return PointerEvent::Up(event.position);
        case InputEventType::Wheel:
            return PointerEvent::Wheel(event.scroll);
        // HandleEvents passes only pointer and wheel events here, so what is left is a move.
        default:
            return PointerEvent::Move(event.position);
    }
}

// The platform reports the pointer in the portrait; a canvas may span the whole window.
PointerEvent InFrame(PointerEvent event) {
    event.position = UiSystem::Instance().FromPortrait(event.position);
    return event;
}

}  // namespace

Application::Application(const LaunchOptions& options, AppIdentity identity)
    : launchOptions(options), appIdentity(std::move(identity)) {
    current = this;
}

Application::~Application() {
    Log::SetFileOutput(nullptr);
    Engine::Scenes().loadRequested.Remove(this);
    Engine::Reset();
    // The text renderer's textures belong to the renderer: both go, in that order.
    textRenderer.reset();
    if (rendererBackend)
        sceneRenderer.Release(*rendererBackend);
    if (current == this)
        current = nullptr;
}

bool Application::Initialise() {
    LogLevel level = LogLevel::Info;
    if (Log::ParseLevel(launchOptions.logLevel, level))
        Log::SetLevel(level);
    if (launchOptions.seed)
        Random::InitState(*launchOptions.seed);
    if (!OpenDataFolder())
        return false;
    if (!CheckScreenshotTarget())
        return false;
    PlayerPrefs::Open(AppDataFolder::Path());
    if (launchOptions.stats) {
        Engine::Scenes().loadRequested.Add(this, [this] {
            if (!loadAskedAt)
                loadAskedAt = std::chrono::steady_clock::now();
        });
    }
    if (!OpenPlatform())
        return false;
    RestorePlacement();
    if (!launchOptions.screenshotFile.empty() && IsHeadless())
        return Refuse(StartFailure::Screenshot,
                      "A screenshot needs a window, and none could be opened");
    OpenUi();
    return true;
}

bool Application::Refuse(StartFailure failure, const std::string& message) {
    Log::Error(message);
    startFailure = failure;
    startMessage = message;
    return false;
}

bool Application::OpenDataFolder() {
    if (!appIdentity.application.empty())
        AppDataFolder::SetName(appIdentity.organisation, appIdentity.application);
    std::string error;
    if (!AppDataFolder::Initialise(launchOptions.dataDir, error))
        return Refuse(StartFailure::DataFolder, "Cannot use the data folder: " + error);
    DataFolderLock::Result lock = dataFolderLock.Acquire(AppDataFolder::Path(), error);
    if (lock == DataFolderLock::Result::Unavailable) {
        Log::Warning("The data folder cannot be locked (" + error +
                     "); another running copy would not be noticed");
        return true;
    }
    if (lock != DataFolderLock::Result::Taken)
        return Refuse(lock == DataFolderLock::Result::HeldElsewhere ? StartFailure::DataFolderInUse
                                                                    : StartFailure::DataFolder,
                      "Cannot use the data folder: " + error);
    // Only now: another running copy may be half-way through a write of its own.
    FileTransaction::Recover(AppDataFolder::Path());
    OpenLogFile();
    return true;
}

void Application::OpenLogFile() {
    if (appIdentity.program.empty())
        return;
    std::string error;
    if (!logFile.Open(AppDataFolder::PathOf(appIdentity.program + ".log"), error)) {
        Log::Warning(error + "; the log goes to standard error only");
        return;
    }
    Log::SetFileOutput([this](std::string_view line) { logFile.Write(line); });
}

// Refuses at once what the capture could only fail on (or block on, for a named pipe) later.
bool Application::CheckScreenshotTarget() {
    if (launchOptions.screenshotFile.empty())
        return true;
    std::string error;
    RegularFile::Kind kind = RegularFile::Inspect(launchOptions.screenshotFile, error);
    if (kind == RegularFile::Kind::Missing || kind == RegularFile::Kind::Regular)
        return true;
    return Refuse(StartFailure::Screenshot, "Cannot write the screenshot: " + error);
}

void Application::OpenUi() {
    UiSystem& ui = UiSystem::Instance();
    std::string folder = FontFolder(appIdentity.application);
    Log::Debug("Fonts from " + folder);
    std::string error;
    // Without usable fonts the run goes on: textRenderer stays null, and Render passes that null
    // to the UI.
    if (!FontsReadable(folder, error)) {
        Log::Warning("Cannot use the fonts: " + error + "; labels will not be drawn");
        return;
    }
    if (!ui.LoadFonts(folder + "/DejaVuSans.ttf", folder + "/DejaVuSans-Bold.ttf")) {
        Log::Warning("No fonts in " + folder + ": labels will not be drawn");
        return;
    }
    // Needs both the renderer from OpenPlatform and the atlas of the fonts just loaded, hence its
    // place at the end of the start.
    textRenderer = std::make_unique<TextRenderer>(*rendererBackend, ui.Atlas());
}

bool Application::OpenPlatform() {
    if (!launchOptions.headless) {
        std::string error;
        auto sdl = SdlPlatform::Create({.title = appIdentity.title}, error);
        std::unique_ptr<Gles3Renderer> gl = sdl ? Gles3Renderer::Create() : nullptr;
        if (sdl && gl) {
            platformBackend = std::move(sdl);
            rendererBackend = std::move(gl);
            rendererBackend->SetGpuTiming(launchOptions.stats);
            rendererBackend->SetPartPresent(platformBackend->CanPresentPart());
            audioBackend = std::make_unique<SdlMixerAudio>(SdlMixerAudioDef{.channels = 1});
            return true;
        }
        Log::Warning("No window could be opened (" +
                     (error.empty() ? "no GLES 3 renderer" : error) + "); running headless");
        // Unseen, with nothing to end it, the run would play on for ever on the club's clock.
        if (!EndsByItself())
            return Refuse(StartFailure::NoWindow,
                          "there is no window to play in, and without one the game would run "
                          "unseen and never stop; start it from a desktop session, or give "
                          "--headless with --seconds, --frames or --autoplay");
    }
    platformBackend = std::make_unique<HeadlessPlatform>();
    QuitSignal::Install();
    rendererBackend = std::make_unique<NullRenderer>();
    audioBackend = std::make_unique<NullAudio>();
    return true;
}

// A screenshot ends the run too; headless, it is refused on its own account.
bool Application::EndsByItself() const {
    return launchOptions.endsByItself || launchOptions.frames || launchOptions.seconds ||
           !launchOptions.screenshotFile.empty();
}

void Application::ShowStartError(const std::string& sentence) const {
    if (!launchOptions.headless)
        SdlMessageBox::ShowError(appIdentity.title, sentence);
}

int Application::Run() {
    // Sets the clock just before the loop, so the first frame's delta does not include the time
    // spent starting up.
    lastFrameSeconds = platformBackend->RealTimeSeconds();
    while (!RunEnded() && !Engine::QuitRequested())
        Step();
    Quit();
    return exitStatus;
}

void Application::Quit() {
    Engine::SendApplicationQuit();
    StorePlacement();
    PlayerPrefs::Save();
    PrintStats();
}

void Application::PrintStats() {
    // Quit may be called more than once in a run; the report is printed the first time only.
    if (!launchOptions.stats || statsPrinted)
        return;
    statsPrinted = true;
    std::fputs(frameStats.Report(FrameStats::PeakMemoryKilobytes()).c_str(), stdout);
    std::fflush(stdout);
}

bool Application::LimitReached() const {
    // Tested before each frame: with a limit of 3, framesRun reaches 3 after the third Step and no
    // fourth begins. If both limits are given, the first one reached ends the run.
    if (launchOptions.frames && framesRun >= *launchOptions.frames)
        return true;
    if (launchOptions.seconds && Time::realtimeSinceStartupAsDouble() >= *launchOptions.seconds) {
        return true;
    }
    return false;
}

void Application::Step() {
    auto started = std::chrono::steady_clock::now();
    // A key pressed while no frame ran stays pressed for the frame that comes.
    if (inputSeen)
        Input::BeginFrame();
    HandleEvents();
    double now = platformBackend->RealTimeSeconds();
    double delta = now - lastFrameSeconds;
    lastFrameSeconds = now;
    frameShown = true;
    const int frames = FramesDue(delta);
    inputSeen = frames > 0 || Engine::Pace() == 0;
    RunFrames(frames, IsHeadless() ? delta : WINDOW_FRAME_STEP);
    if (frames == 0 && Engine::Pace() == 0)
        Render();
    else if (frames == 0)
        frameShown = false;
    platformBackend->SetCalm(IsCalm(now));
    if (frameShown) {
        Present();
    } else {
        platformBackend->WaitForNextFrame();
    }
    ++framesRun;
    if (launchOptions.stats)
        RecordFrame(started);
}

// A window plays on whole steps of a fixed length, whatever the display's rate, so the same
// presses on the same frames play the same; the headless clock already gives one step a frame.
int Application::FramesDue(double delta) {
    if (IsHeadless())
        return Engine::Pace();
    stepAccumulator += std::min(std::max(0.0, delta), double{Time::MAXIMUM_DELTA_TIME});
    const int due = static_cast<int>(stepAccumulator / WINDOW_FRAME_STEP);
    stepAccumulator -= due * WINDOW_FRAME_STEP;
    return due * Engine::Pace();
}

// Only the last of several frames is drawn.
void Application::RunFrames(int frames, double step) {
    for (int i = 0; i < frames; ++i) {
        if (i > 0)
            Input::BeginFrame();
        if (i + 1 < frames)
            Engine::Frame(step);
        else
            Engine::Frame(step, [this] { Render(); });
    }
}

// A frame that changed no more than parts of the screen, with no input for a while: what moves
// is decoration (a pulse, a ticking amount), and it may run at a lower rate.
bool Application::IsCalm(double now) {
    constexpr double CALM_AFTER_SECONDS = 1.0;
    if (!events.empty())
        lastInputSeconds = now;
    const bool inParts = !frameShown || rendererBackend->Stats().redrawnArea.has_value();
    return !fullRate && inParts && now - lastInputSeconds >= CALM_AFTER_SECONDS;
}

void Application::Present() {
    const std::vector<PixelRect>& parts = rendererBackend->Stats().presentParts;
    if (parts.empty() || !platformBackend->CanPresentPart()) {
        platformBackend->SwapBuffers();
        return;
    }
    if (!platformBackend->PresentParts(parts))
        rendererBackend->Invalidate();
}

// Measured on the machine's steady clock: the figures are for people and change nothing.
void Application::RecordFrame(std::chrono::steady_clock::time_point started) {
    auto now = std::chrono::steady_clock::now();
    std::chrono::duration<double> spent = now - started;
    // The platform's wait is taken out, so a frame of 16.7 ms with 12.0 ms of waiting counts as
    // 4.7 ms. The floor of zero keeps a wait longer than the measured span from giving a negative
    // cost.
    double work = std::max(0.0, spent.count() - platformBackend->LastWaitSeconds());
    const bool drawn = frameShown && !IsHeadless();
    // Still -1 at the first recorded frame: the scene must be entered before AddFrame, or that
    // frame would count for the whole run alone.
    if (statsSceneLoad < 0)
        FollowScene();
    frameStats.AddFrame(work, drawn);
    if (std::optional<double> gpu = rendererBackend->Stats().gpuSeconds)
        frameStats.AddGpuTime(*gpu);
    // A headless frame is never drawn: its first frame counts as on screen.
    if (startPending && (drawn || IsHeadless())) {
        // startPending is set only while loadAskedAt holds a time, and both are cleared together
        // here, so the time is there to read.
        frameStats.AddStart(std::chrono::duration<double>(now - *loadAskedAt).count());
        startPending = false;
        loadAskedAt.reset();
    }
    FollowScene();
}

// The frame that loads a scene is its predecessor's last; the new scene counts from the next.
void Application::FollowScene() {
    const SceneManager& scenes = Engine::Scenes();
    // Compared by load number and not by name, so loading the same scene again counts as a new
    // start while its figures go on under the same name.
    if (scenes.LoadCount() == statsSceneLoad)
        return;
    statsSceneLoad = scenes.LoadCount();
    const Scene* active = scenes.GetActiveScene();
    frameStats.EnterScene(active ? active->name() : "no scene");
    // A scene that came up with no request noted gets no start time.
    startPending = loadAskedAt.has_value();
}

void Application::HandleEvents() {
    events.clear();
    platformBackend->PollEvents(events);
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEventType::PointerDown:
            case InputEventType::PointerMove:
            case InputEventType::PointerUp:
            case InputEventType::Wheel:
                UiSystem::Instance().Dispatch(InFrame(ToPointerEvent(event)));
                break;
            case InputEventType::Pause:
                Engine::SendApplicationPause(true);
                break;
            case InputEventType::Resume:
                Engine::SendApplicationPause(false);
                break;
            case InputEventType::Hidden:
                Engine::SendWindowHidden(true);
                break;
            case InputEventType::Shown:
                Engine::SendWindowHidden(false);
                break;
            case InputEventType::Quit:
                quitting = true;
                break;
            case InputEventType::Exposed:
                rendererBackend->Invalidate();
                break;
            case InputEventType::KeyDown:
                Input::Handle(event);
                HandleKey(event);
                break;
            default:
                Input::Handle(event);
                break;
        }
    }
}

void Application::HandleKey(const InputEvent& event) {
    const bool toggle =
        event.key == Key::F11 || (event.key == Key::Enter && Input::GetKey(Key::Alt));
    if (toggle) {
        if (!event.repeat)
            platformBackend->SetFullscreen(!platformBackend->IsFullscreen());
        return;
    }
    if (!event.repeat || KeyboardFocus::MovesFocus(event.key))
        UiSystem::Instance().Focus().OnKey(event.key, Input::GetKey(Key::Shift));
}

namespace {

constexpr const char* WINDOW_X = "WindowX";
constexpr const char* WINDOW_Y = "WindowY";
constexpr const char* WINDOW_WIDTH = "WindowWidth";
constexpr const char* WINDOW_HEIGHT = "WindowHeight";
constexpr const char* WINDOW_FULLSCREEN = "WindowFullscreen";

}  // namespace

// A screenshot is taken at the window's default size, whatever the last run left.
void Application::RestorePlacement() {
    if (IsHeadless() || !launchOptions.screenshotFile.empty() || !PlayerPrefs::HasKey(WINDOW_WIDTH))
        return;
    platformBackend->Place({.x = PlayerPrefs::GetInt(WINDOW_X),
                            .y = PlayerPrefs::GetInt(WINDOW_Y),
                            .width = PlayerPrefs::GetInt(WINDOW_WIDTH),
                            .height = PlayerPrefs::GetInt(WINDOW_HEIGHT),
                            .fullscreen = PlayerPrefs::GetInt(WINDOW_FULLSCREEN) != 0});
}

void Application::StorePlacement() {
    const std::optional<WindowPlacement> placement = platformBackend->Placement();
    if (!placement || !launchOptions.screenshotFile.empty())
        return;
    PlayerPrefs::SetInt(WINDOW_FULLSCREEN, placement->fullscreen ? 1 : 0);
    // Fullscreen reports the display's size; the window keeps the one it had before.
    if (placement->fullscreen)
        return;
    PlayerPrefs::SetInt(WINDOW_X, placement->x);
    PlayerPrefs::SetInt(WINDOW_Y, placement->y);
    PlayerPrefs::SetInt(WINDOW_WIDTH, placement->width);
    PlayerPrefs::SetInt(WINDOW_HEIGHT, placement->height);
}

void Application::Render() {
    // Nothing sees a headless frame: the UI lays itself out when it is pressed.
    if (platformBackend->IsHeadless())
        return;
    // The picture to be read back must be drawn, changed or not.
    if (ScreenshotDue())
        rendererBackend->Invalidate();
    PixelSize size = platformBackend->DrawableSize();
    Letterbox box = platformBackend->GetLetterbox();
    UiSystem& ui = UiSystem::Instance();
    ui.SetWindow(box.WindowWidth(), box.PortraitLeft());
    ui.SetPixelsPerUnit(box.Scale());
    ui.FindSpanning();
    const PixelRect area = ui.SpansWindow() ? box.WindowViewport() : box.Viewport();
    Viewport viewport{area.x, area.y, area.width, area.height};
    rendererBackend->SetUiWidth(ui.Frame().w);
    rendererBackend->BeginFrame(size.width, size.height, viewport, CLEAR_COLOR);
    if (viewport.h > 0)
        sceneRenderer.Draw(*rendererBackend, static_cast<float>(viewport.w) / viewport.h);
    ui.Render(*rendererBackend, textRenderer.get());
    rendererBackend->EndFrame();
    frameShown = !rendererBackend->Stats().unchanged;
    TakeScreenshotIfDue();
}

bool Application::ScreenshotDue() const {
    // ScreenshotNow sets the time to 0, which makes this true at the next drawn frame.
    return !launchOptions.screenshotFile.empty() && !screenshotTaken &&
           Time::realtimeSinceStartupAsDouble() >= launchOptions.screenshotAt;
}

void Application::TakeScreenshotIfDue() {
    if (!ScreenshotDue())
        return;
    // Set before the attempt, so a failed screenshot is not tried again and the run ends either
    // way; failure shows in the exit status.
    screenshotTaken = true;
    quitting = true;
    // Made since the start, a named pipe there would block the write for ever.
    if (!CheckScreenshotTarget()) {
        exitStatus = 1;
        return;
    }
    if (Screenshot::Capture(*rendererBackend, launchOptions.screenshotFile)) {
        Log::Info("Screenshot written to " + launchOptions.screenshotFile);
    } else {
        Log::Error("The screenshot could not be written to " + launchOptions.screenshotFile);
        exitStatus = 1;
    }
}

}  // namespace engine
