/*
 * Applies a card's button changes when its scope starts and passes the scope along a chain of
 * cards. Only the first card starts itself; a later one is started by OnEndOfScope of the card
 * before it.
 */
#include "game/tutorials/TutorialCard.h"

#include "engine/core/GameObject.h"

namespace BrevaneUtils::System::Tutorials {

void TutorialCard::Start() {
    if (isFirstCard)
        OnStartOfScope();
}

void TutorialCard::OnStartOfScope() {
    for (const ButtonActionOverride& action : buttonActionOverrides)
        ImplementButtonAction(action);
}

// The last card has no successor and just hides. Button changes are not undone here, so a button
// disabled by one card stays disabled until something enables it.
void TutorialCard::OnEndOfScope() {
    if (TutorialCard* next = nextTutorialCard.Get()) {
        next->gameObject()->SetActive(true);
        next->OnStartOfScope();
    }
    gameObject()->SetActive(false);
}

void TutorialCard::ImplementButtonAction(const ButtonActionOverride& action) {
    engine::Button* button = action.tutorialButtonObject.Get();
    if (!button)
        return;
    switch (action.tutorialButtonBehaviour) {
        case ButtonAction::Override:
            button->onClick = action.overrideBehaviours;
            break;
        case ButtonAction::Enable:
            button->SetInteractable(true);
            break;
        case ButtonAction::Disable:
            button->SetInteractable(false);
            break;
    }
}

}  // namespace BrevaneUtils::System::Tutorials
