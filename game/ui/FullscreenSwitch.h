// The settings' fullscreen switch: flips the window between fullscreen and a window, and shows
// which it is in, on its face and in words, whatever changed it (F11 and Alt+Enter too).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <optional>

class FullscreenSwitch : public engine::Component {
  public:
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;

    // Makes a pill button of the shell the switch, with the sound switches' looks.
    static FullscreenSwitch* OnPillButton(engine::Button& button, float height);

    void Toggle();
    // The platform can change its mind on its own, so the switch looks each frame.
    void Update() override;

  private:
    // What the face shows, so an unchanged state is not drawn again.
    std::optional<bool> shown;

    static bool IsFullscreen();
    void Show(bool on);
};
