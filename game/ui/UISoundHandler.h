// The button that flips one of the sound switches and shows its state on its own image.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class UISoundHandler : public engine::Component {
  public:
    engine::Sprite soundOnSprite;
    engine::Sprite soundOffSprite;
    engine::Ref<engine::Image> selfSprite;
    // Which state start-up leaves showing: the music state, or (for a button bound to the
    // effects switch) the effects state, so each of two buttons shows its own switch.
    bool showsMusic = true;

    // Shows the effects state, then the music state; with showsMusic off, the effects state last.
    void Start() override;
    void ToggleSFX();
    void ToggleBGM();
    void CheckSFXStatus();
    void CheckBGMStatus();

  private:
    void Show(bool on);
};
