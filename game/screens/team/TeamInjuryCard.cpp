// An injury card's labels and marks, and buying a treatment.
#include "game/screens/team/TeamInjuryCard.h"

#include "game/roster/Player.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/screens/team/TeamInjuryContentManager.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

#include <string>

namespace {

// Shows one injured player's treatment price and level marks, and sells the treatment. The display
// methods read playerSORef, which must be set before them. The button checks that the price can be
// paid and asks; a yes charges it, heals the player and has the content manager remove the card,
// since he no longer belongs in the list.
void Show(const engine::Ref<engine::GameObject>& mark, bool shown) {
    if (mark)
        mark->SetActive(shown);
}

}  // namespace

void TeamInjuryCard::DisplayStringData() {
    if (!playerSORef)
        return;
    if (playerNameText)
        playerNameText->text = playerSORef->playerName;
    if (starsText)
        starsText->text = std::to_string(playerSORef->PlayerPerformanceToStarConversion());
    if (injuryCostText)
        injuryCostText->text =
            "$" + playerSORef->CalculateInjuryTreatmentCost().GetFormattedString();
}

void TeamInjuryCard::DisplayInjuryBasedOnLevel() {
    // The marks add up: level 2 shows the first two and hides the third. Without a player the
    // level counts as 0 and all three are hidden.
    const int level = playerSORef ? static_cast<int>(playerSORef->injuryLevel) : 0;
    Show(levelOneInjury, level > 0);
    Show(levelTwoInjury, level > 1);
    Show(levelThreeInjury, level > 2);
}

void TeamInjuryCard::OnButtonPressed() {
    PopupController* popup = PopupController::Instance();
    if (!popup || !playerSORef)
        return;
    auto cost = playerSORef->CalculateInjuryTreatmentCost();
    if (TeamManagementController::CannotAfford(cost)) {
        popup->DisplayDialogMessage("Not enough money", true, "", 0);
        return;
    }
    popup->Ask(*this,
               {.content = "Fix Injury \nFor " + cost.GetFormattedStringLongForm(0) + "?",
                .header = "FIX?",
                .yes = "FIX!",
                .no = "CANCEL"},
               [this] { PositiveResponse(); });
}

void TeamInjuryCard::PositiveResponse() {
    if (!playerSORef)
        return;
    if (UIParticleFXManager* particles = UIParticleFXManager::Instance()) {
        const engine::Vec2 at =
            PlayerCardArt::LabelWidthToTheLeft(*gameObject(), injuryCostText.Get());
        particles->ThrowCoinsAndNotes(at);
    }
    // Charged before FixInjuries, because the price is worked out from the player and has to be
    // read while he is still injured.
    TeamManagementController::Spend(playerSORef->CalculateInjuryTreatmentCost());
    playerSORef->FixInjuries();
    PopupController::Instance()->DisplayDialogMessage("Injuries fixed!", false, "CONGRATULATIONS!",
                                                      0);
    // Kept as the last step, since it hands this very card over for removal and nothing here
    // should use the card afterwards.
    if (TeamInjuryContentManagerRef)
        TeamInjuryContentManagerRef->DestroyElement(this);
}

// A card that is disabled without a treatment leaves the manager by the same route as a treated
// one.
void TeamInjuryCard::OnDisable() {
    if (TeamInjuryContentManagerRef)
        TeamInjuryContentManagerRef->DestroyElement(this);
}
