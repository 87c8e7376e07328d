// The platform with no window: a virtual clock that moves one fixed step per frame, events that
// tests inject, and device settings that are only recorded.
#pragma once

#include "engine/platform/Platform.h"

#include <cstdint>
#include <deque>

namespace engine {

class HeadlessPlatform : public Platform {
  public:
    static constexpr double DEFAULT_FRAME_STEP = 1.0 / 60.0;

    explicit HeadlessPlatform(double frameStep = DEFAULT_FRAME_STEP);

    // Each call is one frame: the clock moves on by the frame step, then the events injected
    // since the last call are delivered in order.
    void PollEvents(std::vector<InputEvent>& events) override;
    double RealTimeSeconds() const override;
    double FrameDeltaHint() const override { return frameStep; }
    bool IsHeadless() const override { return true; }

    PixelSize WindowSize() const override { return size; }
    PixelSize DrawableSize() const override { return size; }
    void SwapBuffers() override { ++swapCount; }
    // The virtual clock does not wait.
    void WaitForNextFrame() override {}

    void SetOrientation(ScreenOrientation value) override { orientation = value; }
    void SetNeverSleep(bool value) override { neverSleep = value; }
    void OpenUrl(const std::string& url) override;
    void SetWindowIcon(const std::vector<std::uint8_t>& rgba, int side) override;
    void SetFullscreen(bool value) override { fullscreen = value; }
    bool IsFullscreen() const override { return fullscreen; }
    std::optional<WindowPlacement> Placement() const override { return std::nullopt; }
    void Place(const WindowPlacement&) override {}
    void RequestQuit() override { Inject(InputEvent::Of(InputEventType::Quit)); }

    // Queues an event for the next PollEvents.
    void Inject(InputEvent event) { pending.push_back(std::move(event)); }
    // Changes the step from the next frame on; steps of zero or less are ignored.
    void SetFrameStep(double seconds);
    // Moves the clock on once, outside the frame steps (a stall, time spent away).
    void AdvanceTime(double seconds);
    void SetDrawableSize(PixelSize value) { size = value; }

    int64_t FrameCount() const { return frameCount; }
    int64_t SwapCount() const { return swapCount; }
    ScreenOrientation Orientation() const { return orientation; }
    bool NeverSleep() const { return neverSleep; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    // The side of the last icon set, 0 when none was.
    int WindowIconSide() const { return iconSide; }

  private:
    double frameStep;
    // Time is kept as whole steps since the last change of step, so it does not drift.
    double timeAtStepChange = 0;
    int64_t stepsSinceChange = 0;
    int64_t frameCount = 0;
    int64_t swapCount = 0;
    PixelSize size{Letterbox::LOGICAL_WIDTH, Letterbox::LOGICAL_HEIGHT};
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool neverSleep = false;
    std::deque<InputEvent> pending;
    std::vector<std::string> openedUrls;
    int iconSide = 0;
    bool fullscreen = false;
};

}  // namespace engine
