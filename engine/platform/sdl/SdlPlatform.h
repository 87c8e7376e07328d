// The desktop platform: an SDL2 window with the program's title showing the portrait logical
// space scaled to fit, with an OpenGL ES 3.0 context, vsync, and SDL's input.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/GlxSubBufferCopy.h"
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct SdlPlatformOptions {
    std::string title;
    // Window height in screen coordinates; 0 for 90 % of the display's usable height.
    int windowHeight = 0;
    // Waits for the display on every swap; where the driver cannot, swaps are paced by the
    // clock instead. False runs flat out.
    bool vsync = true;
    bool hidden = false;
};

class SdlPlatform : public Platform {
  public:
    // No remembered size makes the window smaller than this on either side.
    static constexpr int MIN_WINDOW_SIDE = 160;

    // Opens the window and its context; nullptr, with error saying why, when that fails.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options,
                                               std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void PollEvents(std::vector<InputEvent>& events) override;
    double RealTimeSeconds() const override;
    double FrameDeltaHint() const override;
    bool IsHeadless() const override { return false; }

    PixelSize WindowSize() const override;
    PixelSize DrawableSize() const override;
    void SwapBuffers() override;
    void WaitForNextFrame() override;
    void SetCalm(bool on) override { calm = on; }
    bool CanPresentPart() const override { return subBufferCopy.Available(); }
    bool PresentParts(std::span<const PixelRect> parts) override;
    double LastWaitSeconds() const override { return lastWaitSeconds; }

    void SetOrientation(ScreenOrientation orientation) override;
    void SetNeverSleep(bool neverSleep) override;
    void OpenUrl(const std::string& url) override;
    void SetWindowIcon(const std::vector<std::uint8_t>& rgba, int side) override;
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    std::optional<WindowPlacement> Placement() const override;
    void Place(const WindowPlacement& placement) override;
    void RequestQuit() override { quitRequested = true; }

    SDL_Window* Window() const { return window; }

  private:
    SdlPlatform() = default;
    bool Open(const SdlPlatformOptions& options, std::string& error);
    bool HasDisplay(std::string& error);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    bool OpenWindow(const SdlPlatformOptions& options, std::string& error);
    bool OpenContext(std::string& error);
    void WaitForFrameEnd();
    double WaitPeriod() const;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool controllersStarted = false;
    std::vector<SDL_GameController*> controllers;
    bool quitRequested = false;
    bool paceFrames = false;
    bool calm = false;
    // The drawable's size when the last frame was shown.
    PixelSize shownSize;
    double lastSwapSeconds = 0;
    double lastWaitSeconds = 0;
    uint64_t startCounter = 0;
    SdlEventTranslator translator;
    GlxSubBufferCopy subBufferCopy;
};

}  // namespace engine
