// The sound button's flip and its icon.
#include "game/ui/UISoundHandler.h"

#include "engine/core/GameObject.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Theme.h"

#include <string>

// Needs a child named "Face" carrying an Image, while the "Label" child is optional. The closing
// CheckOwnStatus matters because the sprites and showsMusic are set only after the component has
// been added.
UISoundHandler* UISoundHandler::OnPillButton(engine::Button& button, bool music, float height,
                                             std::string name) {
    engine::GameObject* object = button.gameObject();
    auto* handler = object->AddComponent<UISoundHandler>();
    handler->soundOnSprite = Theme::Pill(Theme::GREEN, Theme::GREEN_DARK, height);
    handler->soundOffSprite = Theme::Pill(Theme::SLATE_DARK, Theme::SLATE_DARK, height);
    handler->showsMusic = music;
    handler->selfSprite = object->Find("Face")->GetComponent<engine::Image>();
    engine::GameObject* label = object->Find("Label");
    // Without a name stateLabel stays unset, so Show leaves the label's text as it was built.
    if (label && !name.empty()) {
        handler->stateLabel = label->GetComponent<engine::Text>();
        handler->stateName = std::move(name);
    }
    handler->CheckOwnStatus();
    return handler;
}

void UISoundHandler::OnEnable() {
    SoundManager* sound = SoundManager::Instance();
    // Remembers whether a notice will come; when it won't, the toggles and volume steps redraw the
    // button themselves.
    listening = sound != nullptr;
    if (sound) {
        // The handler is the key that OnDisable removes by, and the captured Ref makes a notice
        // arriving after its destruction do nothing.
        sound->SwitchFlipped.Add(this, [ref = engine::Ref<UISoundHandler>(this)] {
            if (ref)
                ref->CheckOwnStatus();
        });
    }
    // Catches up with flips made while the button was disabled and not listening.
    CheckOwnStatus();
}

void UISoundHandler::OnDisable() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->SwitchFlipped.Remove(this);
    listening = false;
}

// The switch the button shows may have been chosen after it was enabled.
void UISoundHandler::Start() {
    CheckOwnStatus();
}

// A flip is shown once, by the switch's own notice, unless the button could not listen for it.
void UISoundHandler::ToggleSFX() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->ChangeSFX();
    if (!listening)
        CheckOwnStatus();
}

void UISoundHandler::ToggleBGM() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->ChangeBGM();
    if (!listening)
        CheckOwnStatus();
}

void UISoundHandler::CheckSFXStatus() {
    SoundManager* sound = SoundManager::Instance();
    // Without a SoundManager the button shows as off.
    Show(sound && sound->GetSFXStatus());
}

void UISoundHandler::CheckBGMStatus() {
    SoundManager* sound = SoundManager::Instance();
    Show(sound && sound->GetBGMStatus());
}

void UISoundHandler::VolumeUp() {
    StepVolume(1);
}

void UISoundHandler::VolumeDown() {
    StepVolume(-1);
}

void UISoundHandler::StepVolume(int steps) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound)
        return;
    if (showsMusic) {
        sound->SetBGMLevel(sound->GetBGMLevel() + steps);
    } else {
        sound->SetSFXLevel(sound->GetSFXLevel() + steps);
    }
    // While listening, the new percentage appears only through the SwitchFlipped notice.
    if (!listening)
        CheckOwnStatus();
}

void UISoundHandler::ShowLevel() {
    SoundManager* sound = SoundManager::Instance();
    if (!levelLabel || !sound)
        return;
    const int level = showsMusic ? sound->GetBGMLevel() : sound->GetSFXLevel();
    // Multiplying first keeps the integer division from dropping the fraction: level 3 of 8 steps
    // would give 300 / 8 = 37, where 3 / 8 first gives 0.
    levelLabel->text = "Volume " + std::to_string(level * 100 / SoundManager::VOLUME_STEPS) + "%";
}

void UISoundHandler::CheckOwnStatus() {
    if (showsMusic) {
        CheckBGMStatus();
    } else {
        CheckSFXStatus();
    }
}

// Each refresh ends here, so the volume label is renewed along with the icon. That label follows
// showsMusic, even when CheckSFXStatus or CheckBGMStatus is called directly.
void UISoundHandler::Show(bool on) {
    if (!selfSprite)
        selfSprite = GetComponent<engine::Image>();
    if (selfSprite)
        selfSprite->sprite = on ? soundOnSprite : soundOffSprite;
    if (stateLabel && !stateName.empty())
        stateLabel->text = stateName + (on ? " ON" : " OFF");
    ShowLevel();
}
