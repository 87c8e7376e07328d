// The windowless platform's clock, event queue and recorded settings.
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/QuitSignal.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(double frameStep)
    : frameStep(frameStep > 0 ? frameStep : DEFAULT_FRAME_STEP) {}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& events) {
    ++frameCount;
    ++stepsSinceChange;
    while (!pending.empty()) {
        events.push_back(std::move(pending.front()));
        pending.pop_front();
    }
    // A noted signal comes after the injected events, so those are delivered ahead of the quit.
    if (QuitSignal::Take())
        events.push_back(InputEvent::Of(InputEventType::Quit));
}

double HeadlessPlatform::RealTimeSeconds() const {
    return timeAtStepChange + static_cast<double>(stepsSinceChange) * frameStep;
}

void HeadlessPlatform::OpenUrl(const std::string& url) {
    Log::Info("Open URL (headless, not opened): " + url);
    openedUrls.push_back(url);
}

void HeadlessPlatform::SetWindowIcon(const std::vector<std::uint8_t>& rgba, int side) {
    // Four bytes per pixel: a side of 32 needs 4096 bytes. Any other size leaves the last icon's
    // side as it was.
    if (side > 0 && rgba.size() == static_cast<std::size_t>(side) * side * 4)
        iconSide = side;
}

void HeadlessPlatform::SetFrameStep(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // Must come before the two resets, since it reads the old step and count. After 120 steps of
    // 1/60 the base becomes 2 s; with a new step of 0.5 the next frame reads 2.5 s.
    timeAtStepChange = RealTimeSeconds();
    stepsSinceChange = 0;
    frameStep = seconds;
}

void HeadlessPlatform::AdvanceTime(double seconds) {
    if (seconds > 0) {
        // Added to the base, so the steps counted so far keep their worth.
        timeAtStepChange += seconds;
    }
}

}  // namespace engine
