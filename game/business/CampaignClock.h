// What both kinds of campaign card share: the remaining-time text and the slider that shows how
// much of its campaign has run.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"

#include <string>

class CampaignClock {
  public:
    // "00:02:30" for 150 s: hours, minutes and seconds, two digits each; 00:00:00 below zero.
    static std::string Format(float seconds);
    // The share of a campaign that has run, from 0 at its start to 1 at its end.
    static float Progress(float remainingSeconds, float durationSeconds);
    // Every frame moves the slider from initial to final at elapsed / wait, then leaves it at
    // final.
    static engine::Routine LerpSlider(engine::Ref<engine::Slider> slider, float elapsedTime,
                                      float waitTime, float initialValueForSlider,
                                      float finalValueForSlider);
};
