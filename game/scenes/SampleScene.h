// The "SampleScene" practice session of the first run: an over of batting in the stadium with the
// coach's lessons, then the session card and Continue back to the club.
#pragma once

#include "engine/core/Scene.h"

void BuildSampleScene(engine::Scene& scene);

class SampleSceneNames {
  public:
    static constexpr const char* CANVAS = "NetsCanvas";
    static constexpr const char* SESSION_CARD = "SessionCard";
    static constexpr const char* SESSION_LINE = "Line";
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    // The step of the tutorial this scene shows; the menu resumes after it.
    static constexpr int TUTORIAL_STEP = 3;
};
