// Filling a fixture card.
#include "game/season/MatchProgressionElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Team.h"
#include "game/season/MatchProgression.h"

// Needs matchDetails filled beforehand, as the name, flag and result text are all read from it.
// Each widget is optional: an unset reference leaves that part of the card untouched.
void MatchProgressionElement::SetUpCard(MatchProgression* MP, bool playerCard) {
    if (playerCard) {
        if (ExtraOptionsButton)
            ExtraOptionsButton->SetActive(false);
        if (auto* button = gameObject()->GetComponent<engine::Button>())
            button->SetInteractable(false);
    }
    // A fixture without a team is still drawn, under the name given for Nationality::None.
    const Team* team = matchDetails.Team;
    if (NationNameText)
        NationNameText->text = NationalityHelper::NationalityToString(team ? team->teamNationality
                                                                           : Nationality::None);
    if (NationImage && MP)
        NationImage->sprite = MP->SymbolOf(team);
    if (WinLoseText)
        WinLoseText->text = playerCard ? "" : MatchProgression::CardResultText(matchDetails);
    // Until this is set, a click that reaches OpenMatchInfoPanel does nothing.
    MatchProgressionRef = MP;
}

void MatchProgressionElement::OpenMatchInfoPanel() {
    if (MatchProgressionRef)
        MatchProgressionRef->OpenAndSetupMatchInfoPanel(matchDetails);
}
