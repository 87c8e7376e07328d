// Paging through the sponsors and signing the confirmed one, then handing over to the auction.
#include "game/business/SponsorSelectionController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/business/UIOverseerEngine.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIAnimationManager.h"
#include "game/ui/UIParticleFXManager.h"

using BrevaneUtils::System::Tutorials::TutorialManager;

SponsorSelectionController* SponsorSelectionController::Find() {
    // The registered instance is tried first, so the scene search runs only while there is none.
    SponsorSelectionController* screen = Instance();
    return screen ? screen : engine::FindObjectOfType<SponsorSelectionController>(true);
}

void SponsorSelectionController::Start() {
    // A missing reference only logs a warning. The display methods each test their own field, so
    // the screen still works without that label.
    if (!ComponentAssignedCheck())
        engine::Log::Warning("Sponsor selection: a label or the accept panel is not assigned");
    // Whatever the list held before is dropped, so the registry alone decides the sponsors and
    // their order. Without a manager the list stays empty and the accept button is hidden.
    sponsorsList.clear();
    if (SponsorManager* manager = SponsorManager::Instance()) {
        for (Sponsor* sponsor : manager->registry)
            sponsorsList.push_back(sponsor);
    }
    ToggleSponsorData();
}

// While the list is empty nothing is drawn here; Start draws once it has filled it. The index
// survives hiding, so the screen reopens on the sponsor last paged to.
void SponsorSelectionController::OnEnable() {
    Singleton::OnEnable();
    // The fans may have grown since the screen last showed.
    if (!sponsorsList.empty())
        ToggleSponsorData();
}

void SponsorSelectionController::ToggleSponsorSelectCanvas() {
    ToggleSponsorSelectCanvas(!gameObject()->activeSelf());
}

void SponsorSelectionController::ToggleSponsorSelectCanvas(bool control) {
    gameObject()->SetActive(control);
}

void SponsorSelectionController::ToggleAcceptRejectCanvas() {
    // A missing panel counts as closed, so this asks for it to open and the overload below then
    // does nothing.
    ToggleAcceptRejectCanvas(!(acceptRejectCanvas && acceptRejectCanvas->activeSelf()));
}

void SponsorSelectionController::ToggleAcceptRejectCanvas(bool control) {
    if (acceptRejectCanvas)
        acceptRejectCanvas->SetActive(control);
}

void SponsorSelectionController::DisplaySponsorName(const std::string& text) {
    if (sponsorNameTextField)
        sponsorNameTextField->text = text;
}

void SponsorSelectionController::DisplaySponsorCost(const std::string& text) {
    if (sponsorCostTextField)
        sponsorCostTextField->text = text;
}

void SponsorSelectionController::DisplaySponsorFans(const std::string& text) {
    if (sponsorFansRequiredTextField)
        sponsorFansRequiredTextField->text = text;
}

void SponsorSelectionController::DisplaySponsorImage(const engine::Sprite& sprite) {
    if (sponsorImageField)
        sponsorImageField->sprite = sprite;
}

void SponsorSelectionController::DisplaySponsorData(Sponsor& sponsor) {
    DisplaySponsorName("");
    DisplaySponsorCost("");
    DisplaySponsorFans("");
    DisplaySponsorName(sponsor.sponsorName);
    DisplaySponsorCost(sponsor.sponsorMoney.GetFormattedString());
    DisplaySponsorFans(sponsor.sponsorFollowerUnlock.GetFormattedString());
    // Without logo art the image field keeps the picture it had.
    if (logoArt)
        DisplaySponsorImage(logoArt->Logo(sponsor.sponsorSprite));
}

void SponsorSelectionController::OnLeftToggleButtonPressed() {
    // The index may leave the list here, because ToggleSponsorData wraps it before use: with three
    // sponsors, 0 becomes -1 and then 2.
    --index;
    ToggleSponsorData();
}

void SponsorSelectionController::OnRightToggleButtonPressed() {
    // Past the end it wraps the other way: with three sponsors, 2 becomes 3 and then 0.
    ++index;
    ToggleSponsorData();
}

void SponsorSelectionController::ToggleSponsorData() {
    // Wrapping has to come before Shown(), which returns null for an index outside the list and
    // would make a page past either end look like an empty list.
    ClampIndex();
    Sponsor* sponsor = Shown();
    if (!sponsor) {
        // No sponsors at all: nothing to show and nothing to accept.
        DisplaySponsorName("");
        DisplaySponsorCost("");
        DisplaySponsorFans("");
        ShowAcceptButton(false);
        return;
    }
    DisplaySponsorData(*sponsor);
    // Qualification is worked out again on each redraw, so the button follows the user's current
    // fans.
    ShowAcceptButton(CanBuySponsor());
}

void SponsorSelectionController::ShowAcceptButton(bool show) {
    if (acceptButton)
        acceptButton->SetActive(show);
    if (buyFansButton)
        buyFansButton->SetActive(false);
    // The notice needs a sponsor on display, so an empty list hides both it and the accept button.
    if (lockedNotice)
        lockedNotice->SetActive(!show && Shown());
}

void SponsorSelectionController::AcceptSponsor() {
    UIAnimationManager* animation = UIAnimationManager::Instance();
    // The press animation is optional; the question below is asked with or without it.
    if (animation && acceptButton) {
        animation->AnimationScalePreProcessor(acceptButton->transform(), PRESS_SECONDS,
                                              TextAnimationType::ButtonSingleClick, 1, PRESS_TO,
                                              false, false, 0);
    }
    // Signing happens only through the dialog's answer, so without a popup controller the press
    // changes nothing. The callback carries no sponsor: PositiveResponse takes the one at the
    // index when the answer arrives.
    if (PopupController* popup = PopupController::Instance()) {
        popup->Ask(*this,
                   {.content = "Accept this Sponsor?",
                    .header = "CONFIRM?",
                    .yes = "ACCEPT",
                    .no = "REFUSE",
                    .delay = DIALOG_DELAY},
                   [this] { PositiveResponse(); });
    }
}

// This is a wrap to the opposite end, not a modulo, which suits the single steps of the arrows:
// with four sponsors, -3 gives 3, not 1. With an empty list the result may be 0 or -1, and Shown()
// turns both into null.
int SponsorSelectionController::ClampIndex() {
    const int count = static_cast<int>(sponsorsList.size());
    if (index < 0) {
        index = count - 1;
    } else if (index >= count) {
        index = 0;
    }
    return index;
}

bool SponsorSelectionController::CanBuySponsor() const {
    const Sponsor* sponsor = Shown();
    const Overseer* user = OverseerManager::UserOverseer();
    // A missing sponsor or user counts as not qualifying, which also guards the dereferences that
    // follow.
    return sponsor && user &&
           sponsor->sponsorFollowerUnlock.IsValueGreaterThanEqualTo(
               user->fanFollowers.InternalNumber());
}

bool SponsorSelectionController::ComponentAssignedCheck() const {
    return sponsorNameTextField && sponsorCostTextField && sponsorFansRequiredTextField &&
           acceptRejectCanvas;
}

void SponsorSelectionController::PositiveResponse() {
    // A deal the club no longer qualifies for would leave it at the auction with no money:
    // the screen stays, showing the sponsor as it now is.
    if (!CanBuySponsor()) {
        // Redrawing also hides the accept button, since the same test has just failed.
        ToggleSponsorData();
        return;
    }
    // The order matters: the effect reads the button's position and the signing reads the shown
    // sponsor, both before the handover hides the screen.
    FlyMoneyFromAcceptButton();
    SignShownSponsor();
    HandOverToAuction();
}

Sponsor* SponsorSelectionController::Shown() const {
    // The sign is tested before the cast to size_t, where a negative index would turn into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(sponsorsList.size()))
        return nullptr;
    return sponsorsList[static_cast<size_t>(index)];
}

// Going through UIOverseerEngine means a successful deal also requests a save and refreshes the
// top bar.
void SponsorSelectionController::SignShownSponsor() {
    if (UIOverseerEngine* engineOfMenu = UIOverseerEngine::Instance()) {
        engineOfMenu->SetSponsorOfUser(Shown());
    }
}

void SponsorSelectionController::FlyMoneyFromAcceptButton() {
    UIParticleFXManager* particles = UIParticleFXManager::Instance();
    auto* rect = acceptButton ? acceptButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!particles || !rect)
        return;
    const engine::Vec2 at = rect->UiPosition();
    // The stack starts one button width to the left of the button's position: at x 400 with a
    // width of 120 it starts at x 280.
    particles->FlyMoneyStackUp({at.x - rect->rect().w, at.y});
}

void SponsorSelectionController::HandOverToAuction() {
    // Listeners run while this screen is still active; it is hidden only after the tutorial step
    // and the preference are dealt with.
    auctionOpens.Invoke();
    TutorialManager::TutorialNextStageProceedUtility(SPONSOR_TUTORIAL_LEVEL);
    engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ReselectSponsor, 0);
    ToggleSponsorSelectCanvas(false);
    if (TutorialMaster* tutorial = TutorialMaster::Instance()) {
        tutorial->IncrementTutorialNumWithoutActivatingTutorial();
    }
}
