// Window, context, event pump and device settings on SDL2.
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double WINDOW_SHARE_OF_DISPLAY = 0.9;

void RequestContext(int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Portrait window at the requested height, shrunk to fit the usable area of the display.
PixelSize WindowSizeFor(const SdlPlatformOptions& options) {
    SDL_Rect usable{0, 0, Letterbox::LOGICAL_WIDTH, Letterbox::LOGICAL_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        Log::Debug(std::string("No display bounds, using the logical size: ") + SDL_GetError());
    }
    // A usable height of 1000 gives a window 900 high; a requested height is taken as it is.
    int height = options.windowHeight > 0 ? options.windowHeight
                                          : static_cast<int>(usable.h * WINDOW_SHARE_OF_DISPLAY);
    height = std::max(height, 1);
    // Multiplies before dividing: in integers, a portrait width over its height would be 0.
    int width = std::max(height * Letterbox::LOGICAL_WIDTH / Letterbox::LOGICAL_HEIGHT, 1);
    // Only an automatic size is narrowed to the display, recomputing the height to keep the
    // proportions. An explicit height wins even when the window ends up wider than the usable
    // area.
    if (options.windowHeight <= 0 && width > usable.w) {
        width = std::max(usable.w, 1);
        height = std::max(width * Letterbox::LOGICAL_HEIGHT / Letterbox::LOGICAL_WIDTH, 1);
    }
    return {width, height};
}

// SDL takes the hint as a list of names separated by spaces, so AutoRotation becomes all four.
const char* OrientationHint(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            break;
    }
    return "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight";
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options,
                                                 std::string& error) {
    // The constructor is private, which rules out make_unique. When Open fails, the destructor
    // releases whatever was opened up to that point.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (!platform->Open(options, error)) {
        return nullptr;
    }
    return platform;
}

SdlPlatform::~SdlPlatform() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    for (SDL_GameController* controller : controllers)
        SDL_GameControllerClose(controller);
    if (controllersStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool SdlPlatform::Open(const SdlPlatformOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    videoStarted = true;
    if (!HasDisplay(error))
        return false;
    // Controllers are welcome, not needed: without the subsystem the keyboard still plays.
    controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted)
        Log::Debug(std::string("No game controllers: ") + SDL_GetError());
    startCounter = SDL_GetPerformanceCounter();
    if (!OpenWindow(options, error) || !OpenContext(error)) {
        return false;
    }
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Debug(std::string("No vsync, frames are paced by the clock: ") + SDL_GetError());
        paceFrames = true;
    }
    if (subBufferCopy.Find())
        Log::Debug("Frames that change a part of the window show only that part");
    translator.SetGeometry(WindowSize(), DrawableSize());
    return true;
}

// Controllers already plugged in arrive as added devices too, with the first events.
void SdlPlatform::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("Cannot open the game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    for (SDL_GameController* open : controllers) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(controller);
            return;
        }
    }
    controllers.push_back(controller);
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlPlatform::CloseController(SDL_JoystickID instance) {
    std::erase_if(controllers, [instance](SDL_GameController* controller) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instance)
            return false;
        SDL_GameControllerClose(controller);
        Log::Info("Game controller disconnected");
        return true;
    });
}

// With no display SDL falls back to a driver that draws nowhere, and the game would play on
// unseen; only a driver the user chose is taken at its word.
bool SdlPlatform::HasDisplay(std::string& error) {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (chosen != nullptr && chosen[0] != '\0')
        return true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy")
        return true;
    error = "no display was found: SDL offered only its \"" + driver +
            "\" video driver, which shows nothing (SDL_VIDEODRIVER chooses a driver)";
    return false;
}

bool SdlPlatform::OpenWindow(const SdlPlatformOptions& options, std::string& error) {
    RequestContext(24);
    PixelSize size = WindowSizeFor(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.width, size.height, flags);
    if (window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Asks for 24-bit depth first, then settles for 16 bits. Nothing uses a stencil, and asking for
// one would make the driver clear depth and stencil together, the slow way.
bool SdlPlatform::OpenContext(std::string& error) {
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::string first = SDL_GetError();
        RequestContext(16);
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            error = "cannot create an OpenGL ES 3.0 context (" + first +
                    "); the driver must support OpenGL ES 3.0, or run with --headless";
            return false;
        }
        Log::Warning("OpenGL ES 3.0 context with a 16-bit depth buffer");
    }
    return true;
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& events) {
    translator.SetGeometry(WindowSize(), DrawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_CONTROLLERDEVICEADDED)
            OpenController(event.cdevice.which);
        else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            CloseController(event.cdevice.which);
        translator.Translate(event, events);
    }
    if (quitRequested) {
        quitRequested = false;
        events.push_back(InputEvent::Of(InputEventType::Quit));
    }
}

double SdlPlatform::RealTimeSeconds() const {
    // The counters are subtracted as integers and only then converted, which keeps precision when
    // the raw counter is large.
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlPlatform::FrameDeltaHint() const {
    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it is unknown, so that case falls back to 60 Hz along
    // with a failed query.
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) {
        return 1.0 / 60.0;
    }
    return 1.0 / mode.refresh_rate;
}

PixelSize SdlPlatform::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

PixelSize SdlPlatform::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void SdlPlatform::SwapBuffers() {
    SDL_GL_SwapWindow(window);
    shownSize = DrawableSize();
    lastWaitSeconds = 0;
    if (paceFrames) {
        WaitForFrameEnd();
    } else {
        lastSwapSeconds = RealTimeSeconds();
    }
}

// Without vsync the loop would spin flat out; this holds each frame to the display's period.
void SdlPlatform::WaitForFrameEnd() {
    double before = RealTimeSeconds();
    double remaining = lastSwapSeconds + FrameDeltaHint() - before;
    if (remaining > 0) {
        // Truncated to whole milliseconds: at 50 Hz, 7.5 ms after the last swap, 12.5 ms remain
        // and the delay asked for is 12.
        SDL_Delay(static_cast<Uint32>(remaining * 1000));
    }
    // The next frame is measured from the actual end of the wait, so a late frame is not made up
    // by shortening the following ones.
    lastSwapSeconds = RealTimeSeconds();
    lastWaitSeconds = lastSwapSeconds - before;
}

// Twenty calm frames a second at a 60 Hz display: a pulse still looks smooth, and each calm frame
// that draws wakes the whole of a software rasteriser for a few small places.
double SdlPlatform::WaitPeriod() const {
    constexpr double CALM_PERIODS = 3;
    return FrameDeltaHint() * (calm ? CALM_PERIODS : 1);
}

// Copying from the back buffer waits for no display, so the clock holds the frame rate.
bool SdlPlatform::PresentParts(std::span<const PixelRect> parts) {
    const PixelSize size = DrawableSize();
    // Parts are shown only of a picture whose size the window, SDL and the last frame agree on.
    if (!(size == shownSize) || !(subBufferCopy.ServerSize() == size)) {
        SwapBuffers();
        return false;
    }
    for (const PixelRect& part : parts)
        subBufferCopy.Show(part, size);
    WaitForNextFrame();
    return true;
}

// Waiting on the event queue (without taking the event) wakes the loop as soon as input comes.
void SdlPlatform::WaitForNextFrame() {
    double before = RealTimeSeconds();
    double remaining = lastSwapSeconds + WaitPeriod() - before;
    if (remaining > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(remaining * 1000));
    }
    lastSwapSeconds = RealTimeSeconds();
    lastWaitSeconds = lastSwapSeconds - before;
}

// Only a mobile build rotates; on the desktop the hint is set and has no effect.
void SdlPlatform::SetOrientation(ScreenOrientation orientation) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, OrientationHint(orientation));
}

void SdlPlatform::SetNeverSleep(bool neverSleep) {
    if (neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open URL " + url + ": " + SDL_GetError());
    }
}

void SdlPlatform::SetWindowIcon(const std::vector<std::uint8_t>& rgba, int side) {
    if (side <= 0 || rgba.size() != static_cast<std::size_t>(side) * side * 4)
        return;
    // SDL copies the pixels into the window manager's icon; the surface only borrows them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        Log::Warning(std::string("Cannot set the window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
}

bool SdlPlatform::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::optional<WindowPlacement> SdlPlatform::Placement() const {
    WindowPlacement placement;
    SDL_GetWindowPosition(window, &placement.x, &placement.y);
    // SDL reports where the picture starts and window managers place the frame there: kept
    // as the frame's corner, the window comes back where it was, not a title bar lower.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        placement.x -= left;
        placement.y -= top;
    }
    SDL_GetWindowSize(window, &placement.width, &placement.height);
    placement.fullscreen = IsFullscreen();
    return placement;
}

// A display that has gone, or numbers edited by hand, must not put the window out of reach: it
// is fitted into the usable area of the display it mostly covers, or centred on the first.
void SdlPlatform::Place(const WindowPlacement& placement) {
    SDL_Rect wanted{placement.x, placement.y, placement.width, placement.height};
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        return;
    const SDL_Point centre{wanted.x + wanted.w / 2, wanted.y + wanted.h / 2};
    bool onDisplay = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
            area = bounds;
            onDisplay = true;
            break;
        }
    }
    wanted.w = std::clamp(wanted.w, MIN_WINDOW_SIDE, std::max(MIN_WINDOW_SIDE, area.w));
    wanted.h = std::clamp(wanted.h, MIN_WINDOW_SIDE, std::max(MIN_WINDOW_SIDE, area.h));
    if (!onDisplay) {
        wanted.x = area.x + (area.w - wanted.w) / 2;
        wanted.y = area.y + (area.h - wanted.h) / 2;
    }
    wanted.x = std::clamp(wanted.x, area.x, std::max(area.x, area.x + area.w - wanted.w));
    wanted.y = std::clamp(wanted.y, area.y, std::max(area.y, area.y + area.h - wanted.h));
    SDL_SetWindowSize(window, wanted.w, wanted.h);
    SDL_SetWindowPosition(window, wanted.x, wanted.y);
    if (placement.fullscreen)
        SetFullscreen(true);
}

}  // namespace engine
