// Pricing a business by its level, confirming and charging the purchase.
#include "game/business/BusinessObject.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/PopupController.h"

namespace {

// Takes a business card from its price to its purchase. Enabling the card derives the price from
// its level and wires the button; a press opens a confirmation dialog, whose answer comes back to
// PositiveResponse or NegativeResponse. A confirmed purchase charges the user, stores the launch
// as a preference, requests a save and moves the tutorial on. The preference is keyed by level
// alone, so two cards of the same level would share one launch.
std::string LaunchedKey(int level) {
    return PreferenceKeyStrings::Indexed(PreferenceKeyStrings::BusinessLaunched_, level);
}

}  // namespace

void BusinessObject::Awake() {
    // SetUpOnEnabled can attach the press handler only once this reference is set.
    ButtonRef = GetComponent<engine::Button>();
}

void BusinessObject::OnEnable() {
    SetUpOnEnabled();
}

void BusinessObject::OnDisable() {
    // SetUpOnEnabled adds it again; left in place, every enable would add one more.
    if (ButtonRef)
        ButtonRef->onClick.RemoveListener(this);
}

void BusinessObject::SetUpOnEnabled() {
    if (ButtonRef)
        ButtonRef->onClick.AddListener(this, [this] { OpenPanel(); });
    if (BusinessNameText) {
        BusinessNameText->text = BusinessName + " LvL:" + std::to_string(BusinessLevel);
    }
    LevelToCostConversion();
    // Both parts are copied afresh before the conversion, so every enable rebuilds the price from
    // the authored base and not from an earlier result.
    BusinessLaunchCost.shortNumber = LevelBasedBusinessLaunchCost.shortNumber;
    BusinessLaunchCost.magnitude = LevelBasedBusinessLaunchCost.magnitude;
    BusinessLaunchCost.ConvertFromHumanScale();
    if (BusinessPriceText)
        BusinessPriceText->text = "$" + BusinessLaunchCost.GetFormattedString();
    ShowLaunchedState();
}

void BusinessObject::LevelToCostConversion() {
    // A base of 5 with magnitude 1 becomes 10 with magnitude 3 at level 2. Level 1 keeps the
    // mantissa but already adds one to the magnitude.
    LevelBasedBusinessLaunchCost.shortNumber =
        DefaultBusinessLaunchCost.shortNumber * BusinessLevel;
    LevelBasedBusinessLaunchCost.magnitude = DefaultBusinessLaunchCost.magnitude + BusinessLevel;
}

void BusinessObject::OpenPanel() {
    PopupController* popup = PopupController::Instance();
    if (!popup || IsLaunched())
        return;
    popup->Ask(*this,
               {.content = "Purchase Business for $" +
                           BusinessLaunchCost.GetFormattedStringLongForm(0) + "?",
                .header = "Purchase?",
                .picture = BusinessImage,
                .yes = "Purchase?",
                .no = "Cancel"},
               [this] { PositiveResponse(); });
}

void BusinessObject::PositiveResponse() {
    PopupController* popup = PopupController::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    if (IsLaunched() || !user || !user->SubtractFromOverseerMoney(BusinessLaunchCost)) {
        if (popup)
            popup->DisplayDialogMessage("Not enough money.", false, "Sorry!");
        LetTutorialWait();
        return;
    }
    Launch();
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
    if (popup) {
        popup->DisplayDialogMessage(
            "Business Launched!!!\nYou can now advertise your launched merchandise.", false,
            "CONGRATULATIONS!", 0, false, false, false);
    }
    // Only the launch the lesson asks for moves it on: any other would start the first run's
    // lessons again on a club whose stored step is out of order.
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (tutorial && tutorial->TutorialNum == TUTORIAL_STEP) {
        tutorial->OnRightResponse();
        tutorial->IncrementTutorialNum();
    }
}

// The tutorial's business step waits for a launch and blocks the rest of the menu; a club that
// cannot pay yet must be free to raise the money. The step stays, and a later launch moves on.
void BusinessObject::LetTutorialWait() {
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (tutorial && tutorial->TutorialCompleted == 0)
        tutorial->DeactivateTutorial();
}

bool BusinessObject::IsLaunched() const {
    // Any stored value other than 1 counts as not launched.
    return engine::PlayerPrefs::GetInt(LaunchedKey(BusinessLevel),
                                       PreferenceKeyStrings::BusinessLaunched_DEFAULT) == 1;
}

void BusinessObject::Launch() {
    engine::PlayerPrefs::SetInt(LaunchedKey(BusinessLevel), 1);
    ShowLaunchedState();
}

void BusinessObject::ShowLaunchedState() {
    // Reads the stored preference instead of taking a flag, so enabling the card and launching the
    // business show the same state.
    const bool launched = IsLaunched();
    if (ButtonRef)
        ButtonRef->SetInteractable(!launched);
    if (LaunchedMark)
        LaunchedMark->SetActive(launched);
    if (BusinessPriceText)
        BusinessPriceText->gameObject()->SetActive(!launched);
}
