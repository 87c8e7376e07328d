// What the frame loop needs from the machine: events, a monotonic clock, the drawable and its
// letterbox, presenting frames, and a few device settings. Backends: sdl/ and headless/.
#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/platform/Letterbox.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Where the window is and how big, in the desktop's coordinates, kept from one run to the next.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Appends the events that arrived since the last call. Called once at the start of every
    // frame.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // Seconds since the platform started, never going back.
    virtual double RealTimeSeconds() const = 0;
    // The expected length of one frame (the display's refresh period, or the headless step).
    virtual double FrameDeltaHint() const = 0;
    virtual bool IsHeadless() const = 0;

    virtual PixelSize WindowSize() const = 0;
    // The size in pixels of what is drawn into; larger than the window on high-density screens.
    virtual PixelSize DrawableSize() const = 0;
    Letterbox GetLetterbox() const { return Letterbox(DrawableSize()); }
    virtual void SwapBuffers() = 0;
    // In place of SwapBuffers for a frame that changed nothing on screen: waits until the next
    // frame is due, or less when an event arrives, so an idle game does not spin.
    virtual void WaitForNextFrame() = 0;
    // Nothing but a part of the screen moved and no input came for a while: the waits of
    // WaitForNextFrame and PresentParts may stretch over more than one display period, so an
    // idle screen's decoration costs less and still moves smoothly.
    virtual void SetCalm(bool calm) { (void)calm; }
    // Whether PresentPart works: it shows a part of the back buffer and leaves the whole back
    // buffer as it was, so the next frame can draw over it.
    virtual bool CanPresentPart() const { return false; }
    // In place of SwapBuffers, where CanPresentPart: shows `parts` (drawable pixels from the
    // top-left corner), then waits as WaitForNextFrame does. False when it swapped the whole
    // frame instead (the window is changing size): the back buffer then holds no picture to
    // draw over.
    virtual bool PresentParts(std::span<const PixelRect> parts) {
        (void)parts;
        return false;
    }
    // How long the last SwapBuffers or WaitForNextFrame slept to hold the frame rate, so frame
    // times can leave the sleep out.
    virtual double LastWaitSeconds() const { return 0; }

    virtual void SetOrientation(ScreenOrientation orientation) = 0;
    // Keeps the screen from dimming or sleeping while true.
    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Fullscreen on the window's display, at the desktop's resolution; ignored without a window.
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;
    // The window's place and size outside fullscreen; none without a window.
    virtual std::optional<WindowPlacement> Placement() const = 0;
    // Moves and sizes the window, kept on a display whatever the numbers say.
    virtual void Place(const WindowPlacement& placement) = 0;
    // The window's icon, from square RGBA pixels of the given side, rows top to bottom.
    virtual void SetWindowIcon(const std::vector<std::uint8_t>& rgba, int side) = 0;
    // Delivers a Quit event with the next PollEvents, as if the user had closed the window.
    virtual void RequestQuit() = 0;
};

}  // namespace engine
