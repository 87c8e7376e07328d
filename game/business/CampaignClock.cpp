// The campaign cards' clock text and slider fill.
#include "game/business/CampaignClock.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdio>

std::string CampaignClock::Format(float seconds) {
    // Negative times become zero before formatting, and fractions are dropped, so 59.9 s shows as
    // 00:00:59.
    const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[32];
    // For example, 3725 s gives 3725 / 3600 = 1, 62 % 60 = 2 and 5, so "01:02:05". Hours do not
    // wrap at a day.
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

float CampaignClock::Progress(float remainingSeconds, float durationSeconds) {
    // A campaign without a duration counts as finished, which also avoids dividing by zero.
    if (durationSeconds <= 0)
        return 1;
    return std::clamp(1 - remainingSeconds / durationSeconds, 0.0f, 1.0f);
}

engine::Routine CampaignClock::LerpSlider(engine::Ref<engine::Slider> slider, float elapsedTime,
                                          float waitTime, float initialValueForSlider,
                                          float finalValueForSlider) {
    while (elapsedTime < waitTime) {
        // The slider is checked again each frame because it may go away while the routine waits.
        if (!slider)
            co_return;
        const float t = elapsedTime / waitTime;
        slider->SetValue(initialValueForSlider + (finalValueForSlider - initialValueForSlider) * t);
        elapsedTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (slider)
        slider->SetValue(finalValueForSlider);
}
