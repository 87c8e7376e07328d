// Buying one channel of team advertising.
#include "game/screens/team/TeamAdCardController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/screens/team/TeamAdvertisingController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

namespace {

// Shows one advertising channel's projected fan gain and price, and carries a purchase from the
// click through the question to the unlock. The user's team is looked up anew for each use and is
// null without a user or an assigned team; the description then stays as it was and a click does
// nothing. The advertise field must be set before SetData, since it picks the percentage, the
// title and the icon.
Team* UserTeam() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

// A reduction of minus 2 writes "<size=--2>", which is no size at all and would show as text:
// what it means is a place value 2 points larger.
std::string EnlargedPlaceValue(std::string text) {
    // Only the two minus signs and what stands before them are replaced, so the number survives:
    // "<size=--2>" becomes "<size=+2>". Text without the broken tag passes through unchanged, and
    // only its first occurrence is changed.
    const std::string broken = "<size=--";
    if (const size_t at = text.find(broken); at != std::string::npos)
        text.replace(at, broken.size(), "<size=+");
    return text;
}

}  // namespace

void TeamAdCardController::OnDisable() {
    engine::Destroy(gameObject());
}

void TeamAdCardController::SetData(const std::string& cost) {
    Team* team = UserTeam();
    if (aDDescriptionField && team) {
        BrevaneUtils::Boilerplates::Followers gain = team->CalculateProjectedFollowersGainedPerAd(
            AdvertiseHelper::GetIncreasePercentage(advertise));
        // The -2 asks for a place value larger than the number, which yields the tag that
        // EnlargedPlaceValue rewrites.
        aDDescriptionField->text = "<uppercase><b><i>" + AdvertiseHelper::ToString(advertise) +
                                   ":</b></i></uppercase>\n  Increase fans by \n<size=28>" +
                                   EnlargedPlaceValue(gain.GetFormattedStringLongForm(-2)) + "!";
    }
    if (aDUnlockCostField)
        aDUnlockCostField->text = "$" + cost;
    // The channel's enum value is its index in aDIcons; a value past the end leaves the image as
    // it is.
    const auto channel = static_cast<size_t>(advertise);
    if (aDImage && channel < aDIcons.size())
        aDImage->sprite = aDIcons[channel];
}

// The two buttons are opposites, so with both set exactly one is active: true shows the one that
// can be pressed, false the dead one.
void TeamAdCardController::SetFunctionalButtonsStatus(bool toggle) {
    if (functionalButton)
        functionalButton->SetActive(toggle);
    if (nonFunctionalButton)
        nonFunctionalButton->SetActive(!toggle);
}

void TeamAdCardController::OnAdvertiseButtonClick() {
    PopupController* popup = PopupController::Instance();
    Team* team = UserTeam();
    const Overseer* user = OverseerManager::UserOverseer();
    if (!popup || !team || !user)
        return;
    // The price is worked out from the team at the click, not taken from the text SetData wrote.
    BrevaneUtils::Boilerplates::Money cost = team->CalculateAdvertiseCost(advertise);
    if (!cost.IsValueGreater(user->money)) {
        popup->DisplayDialogMessage("Not enough money.", true, "Sorry!", 0);
        return;
    }
    popup->Ask(*this,
               {.content = "Do you want to buy " + AdvertiseHelper::ToString(advertise) +
                           "\n for " + cost.GetFormattedStringLongForm(10),
                .header = "Advertise?",
                .yes = "Advertise!",
                .no = "Cancel"},
               [this] { PositiveResponse(); });
}

void TeamAdCardController::PositiveResponse() {
    TeamAdvertisingController* screen = TeamAdvertisingController::Instance();
    // A save is requested only when the controller reports the channel as unlocked.
    if (screen && screen->UnlockAdvertise(advertise)) {
        if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
            saves->RequestSave();
    }
    // Done before the effects, which start from the dead button, so that button is already active
    // when its place is read.
    SetFunctionalButtonsStatus(false);
    if (screen)
        screen->ShowProjectedFollowers();
    PurchaseEffects();
}

void TeamAdCardController::PurchaseEffects() {
    UIParticleFXManager* particles = UIParticleFXManager::Instance();
    if (!particles || !nonFunctionalButton)
        return;
    const auto* rect = nonFunctionalButton->GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    // One button width left of the button's centre: centred at x 300 and 96 wide, it gives x 204.
    const engine::Vec2 point = rect->WorldCenter() - engine::Vec2{rect->WorldBounds().w, 0};
    particles->ThrowCoinsAndNotes(point);
}
