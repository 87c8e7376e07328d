// The tutorial's canvas of a scene: the dimmer, the coach's card, the pointing hand, the step
// objects filled from the authored tutorial, and the simpler level sequencer.
#pragma once

#include "game/ui/Theme.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace BrevaneUtils::System::Tutorials {
class TutorialManager;
}
class TutorialMaster;
class TutorialScript;

struct TutorialOverlayDef {
    // The main screens in ScreenNames order (screens[k - 1] is screen k); null where a scene
    // has no such screen.
    std::vector<engine::GameObject*> screens{};
    engine::GameObject* navigationBar = nullptr;
    // Null: the shipped tutorial.
    const TutorialScript* script = nullptr;
    // The master's starting values: the menu starts at step 0; a match scene names its step.
    // The match's overlay shows while this is 1, and the menu's master writes it to the
    // preferences too, so it is 1 wherever it is written.
    int tutorialNum = 0;
    int inGameTutorialNum = 1;
    // The dimmer behind the card; a match scene keeps it light, so the ball shows through.
    engine::Color dimmer = Theme::BLOCKER;
    // The level sequencer belongs to the menu only.
    bool withLevels = true;
};

struct TutorialOverlayRefs {
    TutorialMaster* master = nullptr;
    // Hidden until the menu starts it; null without levels.
    BrevaneUtils::System::Tutorials::TutorialManager* tutorialManager = nullptr;
};

class TutorialOverlayNames {
  public:
    static constexpr const char* CANVAS = "TutorialCanvas";
    static constexpr const char* BLOCKING_PANEL = "TutorialBlockingPanel";
    static constexpr const char* MASTER = "TutorialMaster";
    // "Step0", "Step1", ...
    static constexpr const char* STEP_PREFIX = "Step";
    static constexpr const char* CARD = "TutorialCard";
    static constexpr const char* TEXT = "TutorialText";
    static constexpr const char* TAP_HINT = "TapHint";
    static constexpr const char* POINTER = "TutorialPointer";
    static constexpr const char* LEVELS = "TutorialLevels";
};

// Above the menu's screens, top bar and navigation, below its popups, so a question a raised
// control asks can be answered.
class TutorialOverlayLayers {
  public:
    static constexpr int OVERLAY = Theme::LAYER_TOP_BAR + 2;
    static constexpr int HIGHLIGHT = OVERLAY + 1;
    static constexpr int CARD = OVERLAY + 2;
    static constexpr int POINTER = OVERLAY + 3;
    static_assert(POINTER < Theme::LAYER_POPUPS - 1, "the tutorial stays under the popups");
};

// Build it after the scene's screens, so the master starts after their controllers.
TutorialOverlayRefs BuildTutorialOverlay(const TutorialOverlayDef& def);
