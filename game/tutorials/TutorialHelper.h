// One entry of a tutorial step: its lines, the controls raised above the dimmer while they show,
// the screen to open and where the card and the pointing hand go.
#pragma once

#include "engine/core/Math.h"
#include "game/tutorials/TutorialTarget.h"
#include "game/ui/ShellTypes.h"

#include <string>
#include <vector>

struct TutorialHelper {
    std::string TutorialName{};
    int TutorialNumber = 0;
    bool HighlightAllAtOnce = false;
    // One per line, unless all are raised at once.
    std::vector<TutorialTarget> ThingsToHighlight{};
    std::vector<std::string> TutorialText{};
    std::vector<TutorialTarget> ThingsToSetActive{};
    // Taps do not advance the lines; only the screen's hook does.
    bool WaitForRightResponse = false;
    bool ChangePosition = false;
    engine::Vec2 DialoguePanelPosition{357, 143};
    std::vector<TutorialTarget> ThingsToDontHighlight{};
    ScreenNames ScreenName = ScreenNames::None;
    // The hand points at this control while the entry shows (none: no hand), its fingertip
    // `PointerOffset` from the control's centre.
    TutorialTarget PointerTarget{};
    engine::Vec2 PointerOffset{};
};
