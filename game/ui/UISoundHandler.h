// The button that flips one of the sound switches and shows its state on its own image, and on
// its label when it has one, and the volume of that switch on a level label when it has one.
// It follows the switch while enabled, whoever flips it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

class UISoundHandler : public engine::Component {
  public:
    engine::Sprite soundOnSprite;
    engine::Sprite soundOffSprite;
    // Its own image when none is given.
    engine::Ref<engine::Image> selfSprite;
    // Which state start-up leaves showing: the music state, or (for a button bound to the
    // effects switch) the effects state, so each of two buttons shows its own switch.
    bool showsMusic = true;
    // Shows the name with " ON" or " OFF" after it; left as it is without a name.
    engine::Ref<engine::Text> stateLabel;
    std::string stateName;
    // Shows the switch's volume as "Volume 80%"; left as it is without one.
    engine::Ref<engine::Text> levelLabel;

    // Makes a pill button of the shell show a switch: its face green while on and dark while
    // off, and its label, given a name, saying which.
    static UISoundHandler* OnPillButton(engine::Button& button, bool music, float height,
                                        std::string name = "");

    void OnEnable() override;
    void OnDisable() override;
    // Shows the button's own switch: the music state, or with showsMusic off the effects state.
    void Start() override;
    void ToggleSFX();
    void ToggleBGM();
    void CheckSFXStatus();
    void CheckBGMStatus();
    // One step of the button's own switch's volume, up or down.
    void VolumeUp();
    void VolumeDown();

  private:
    bool listening = false;

    void CheckOwnStatus();
    void Show(bool on);
    void StepVolume(int steps);
    void ShowLevel();
};
