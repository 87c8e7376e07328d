// The records the tutorials share: where a tutorial runs, and what a tutorial card does to a
// button for the span of the card.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

// Which tutorial a master loads: the menu's steps or the one of the match.
enum class SceneTutorialData { MenuData = 0, InGameData = 1 };

namespace BrevaneUtils::System::Tutorials {

enum class ButtonAction { Disable = 0, Enable = 1, Override = 2 };

struct ButtonActionOverride {
    engine::Ref<engine::Button> tutorialButtonObject{};
    ButtonAction tutorialButtonBehaviour = ButtonAction::Disable;
    // Installed as the button's whole click event by `Override`.
    engine::UiEvent<> overrideBehaviours{};
};

}  // namespace BrevaneUtils::System::Tutorials
