// What a paused match shows: the panel with its way back, and the pause button's own state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PausePanel : public engine::Component {
  public:
    static constexpr const char* PAUSE_LABEL = "II";
    static constexpr const char* RESUME_LABEL = "\u25B6";

    engine::Ref<engine::GameObject> panel;
    // The pause button stays above the panel: pressed again, it resumes as RESUME does.
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::Text> pauseButtonLabel;

    // Follows every pause and resume of the match from now on.
    void Watch(engine::Event<bool>& pauseChanged);
    void Show(bool paused);
};
