// The sound button's flip and its icon.
#include "game/ui/UISoundHandler.h"

#include "game/ui/SoundManager.h"

// Both checks draw on the same image, so whichever runs last decides what start-up leaves showing.
void UISoundHandler::Start() {
    // Must come before the checks, because Show does nothing while selfSprite is unset.
    selfSprite = GetComponent<engine::Image>();
    CheckSFXStatus();
    CheckBGMStatus();
    if (!showsMusic)
        CheckSFXStatus();
}

void UISoundHandler::ToggleSFX() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->ChangeSFX();
    // Reads the switch back instead of flipping the picture; without a manager the off sprite
    // shows.
    CheckSFXStatus();
}

void UISoundHandler::ToggleBGM() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->ChangeBGM();
    CheckBGMStatus();
}

void UISoundHandler::CheckSFXStatus() {
    SoundManager* sound = SoundManager::Instance();
    Show(sound && sound->GetSFXStatus());
}

void UISoundHandler::CheckBGMStatus() {
    SoundManager* sound = SoundManager::Instance();
    Show(sound && sound->GetBGMStatus());
}

void UISoundHandler::Show(bool on) {
    if (selfSprite)
        selfSprite->sprite = on ? soundOnSprite : soundOffSprite;
}
