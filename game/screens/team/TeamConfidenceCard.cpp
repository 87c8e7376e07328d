// A confidence card's labels and slider, and buying a boost of 10.
#include "game/screens/team/TeamConfidenceCard.h"

#include "engine/core/Log.h"
#include "game/roster/Player.h"
#include "game/screens/team/PlayerCardArt.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIParticleFXManager.h"

#include <string>

// Shows one player's confidence and sells him a boost. The texts and the slider are read from
// playerSORef, which has to be set first, as the display methods do nothing without it. The button
// leads to a question, a yes to PositiveResponse, which charges the price, raises the confidence
// and then calls UpdateRealtimeConfidenceData, the one step that redraws all that a boost changes.
void TeamConfidenceCard::DisplayData() {
    DisplayStringData();
    DisplaySliderData();
}

void TeamConfidenceCard::DisplayStringData() {
    if (!playerSORef)
        return;
    if (playerNameText)
        playerNameText->text = playerSORef->playerName;
    if (starsText)
        starsText->text = std::to_string(playerSORef->PlayerPerformanceToStarConversion());
}

void TeamConfidenceCard::DisplaySliderData() {
    if (!playerSORef)
        return;
    if (confidenceSlider) {
        // The range is set before the value, so that the value lands on this player's own scale.
        confidenceSlider->SetMinValue(0);
        confidenceSlider->SetMaxValue(
            static_cast<float>(playerSORef->GetMaximumValueOfConfidenceRange()));
    }
    UpdateRealtimeConfidenceData();
}

void TeamConfidenceCard::UpdateRealtimeConfidenceData() {
    if (!playerSORef)
        return;
    const float confidence = playerSORef->playerCurrentConfidence;
    const int maximum = playerSORef->GetMaximumValueOfConfidenceRange();
    // Set without notifying, so a redraw does not count as the user moving the slider.
    if (confidenceSlider)
        confidenceSlider->SetValueWithoutNotify(confidence);
    if (confidenceValueText) {
        // The cast drops the fraction: 87.9 of 100 shows as "87/100".
        confidenceValueText->text =
            std::to_string(static_cast<int>(confidence)) + "/" + std::to_string(maximum);
    }
    // A price appears only below the maximum; from there on the label says there is nothing left
    // to buy.
    if (boostCostText) {
        boostCostText->text =
            confidence < static_cast<float>(maximum)
                ? "$" + playerSORef->CalculateConfidenceBoostCost().GetFormattedString()
                : MAXED_OUT;
    }
}

void TeamConfidenceCard::OnButtonPressed() {
    PopupController* popup = PopupController::Instance();
    if (!popup || !playerSORef)
        return;
    auto cost = playerSORef->CalculateConfidenceBoostCost();
    if (TeamManagementController::CannotAfford(cost)) {
        popup->DisplayDialogMessage("Not enough money", true, "", 0);
        return;
    }
    // At the maximum no question is asked, so no boost can be bought from here.
    if (playerSORef->playerCurrentConfidence >=
        static_cast<float>(playerSORef->GetMaximumValueOfConfidenceRange())) {
        return;
    }
    popup->Ask(
        *this,
        {.content = "Boost Confidence By 10\n For $" + cost.GetFormattedStringLongForm(0) + "?",
         .header = "BOOST?",
         .yes = "BOOST!",
         .no = "CANCEL"},
        [this] { PositiveResponse(); }, [this] { NegativeResponse(); });
}

void TeamConfidenceCard::PositiveResponse() {
    if (!playerSORef)
        return;
    if (UIParticleFXManager* particles = UIParticleFXManager::Instance()) {
        const engine::Vec2 at =
            PlayerCardArt::LabelWidthToTheLeft(*gameObject(), boostCostText.Get());
        particles->ThrowCoinsAndNotes(at);
    }
    // The price is computed again from the player, and before the boost, so that it rests on his
    // state before the confidence changes.
    TeamManagementController::Spend(playerSORef->CalculateConfidenceBoostCost());
    playerSORef->ManipulatePlayerCurrentConfidence(ConfidenceVariance::Supplements);
    UpdateRealtimeConfidenceData();
    // The team's figure depends on its players, so it is refreshed after this player's boost has
    // been applied.
    if (TeamManagementController* screen = TeamManagementController::Instance())
        screen->UpdateTeamConfidence();
    PopupController::Instance()->DisplayDialogMessage("Confidence Boosted!", false, "", 0);
}

// A no only writes to the log; neither money nor confidence has been touched by then.
void TeamConfidenceCard::NegativeResponse() {
    engine::Log::Debug("TRIED CLOSING");
    engine::Log::Debug("LEGIT CLOSING");
}
