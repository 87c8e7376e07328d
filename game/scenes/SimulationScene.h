// The "Simulation" scene data: the developer match simulation under the club's top bar, with its
// set-up rows, the outcome buttons, the scorecard, the summary and the way back to the menu.
#pragma once

#include "engine/core/Scene.h"

void BuildSimulationScene(engine::Scene& scene);

class SimulationSceneNames {
  public:
    static constexpr const char* CANVAS = "SimulationCanvas";
    static constexpr const char* CONTROLS = "SimulationControls";
    static constexpr const char* GENERATE = "GenerateButton";
    static constexpr const char* PLAY = "PlayMatchButton";
    static constexpr const char* PARAMETERS = "ParametersText";
    static constexpr const char* SCORECARD = "Scorecard";
    static constexpr const char* EVENT_BUTTONS = "EventButtons";
    // "Event" + the outcome's label: Event0, Event1, Event2, Event4, Event6, EventOut.
    static constexpr const char* EVENT_PREFIX = "Event";
    static constexpr const char* SUMMARY = "MatchSummary";
    static constexpr const char* SUMMARY_TEXT = "SummaryText";
    static constexpr const char* NEW_MATCH = "NewMatchButton";
    static constexpr const char* BACK = "BackToMenuButton";
};
